/*
 * Supplies the shared constants and turns a direction vector into yaw and pitch.
 */
#include "Core/Math.h"

const FRotator FRotator::ZeroRotator{0, 0, 0};
const FVector FVector::ZeroVector{0, 0, 0};
const FVector FVector::OneVector{1, 1, 1};
const FLinearColor FLinearColor::Black{0, 0, 0, 1};

FRotator FVector::Rotation() const
{
    constexpr double RadToDeg = 180.0 / 3.14159265358979323846;
    // atan2 also accepts zeros, so (0, 0, 0) yields the zero rotator.
    const double Yaw = std::atan2(double(Y), double(X)) * RadToDeg;
    const double Pitch = std::atan2(double(Z), std::sqrt(double(X) * X + double(Y) * Y)) * RadToDeg;
    return FRotator(float(Pitch), float(Yaw), 0.0f);
}

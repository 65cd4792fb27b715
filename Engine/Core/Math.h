/*
 * Defines plain value types with component-wise operators and exact comparison. Distances are
 * built from subtraction and length, and a vector can be turned into a rotator that points the
 * same way. Default-constructed values have every field at zero.
 */
#pragma once
// Vectors, rotators and colours as the engine keeps them: 32-bit floats.
#include "Core/CoreTypes.h"
#include <cmath>

struct FRotator
{
    float Pitch = 0, Yaw = 0, Roll = 0;
    FRotator() = default;
    FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
    // Compares the floats as they are: 0 and 360 degrees differ, and a NaN field makes a rotator
    // unequal even to itself.
    bool operator==(const FRotator& O) const { return Pitch == O.Pitch && Yaw == O.Yaw && Roll == O.Roll; }
    bool operator!=(const FRotator& O) const { return !(*this == O); }
    static const FRotator ZeroRotator;
};

struct FVector
{
    float X = 0, Y = 0, Z = 0;
    FVector() = default;
    FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}
    FVector operator+(const FVector& O) const { return {X + O.X, Y + O.Y, Z + O.Z}; }
    FVector operator-(const FVector& O) const { return {X - O.X, Y - O.Y, Z - O.Z}; }
    FVector operator*(float S) const { return {X * S, Y * S, Z * S}; }
    FVector& operator+=(const FVector& O) { X += O.X; Y += O.Y; Z += O.Z; return *this; }
    bool operator==(const FVector& O) const { return X == O.X && Y == O.Y && Z == O.Z; }
    bool operator!=(const FVector& O) const { return !(*this == O); }
    // Skips the square root, which is enough for comparing lengths: (3, 4, 0) gives 25 here and 5
    // from Size.
    float SizeSquared() const { return X * X + Y * Y + Z * Z; }
    float Size() const { return std::sqrt(SizeSquared()); }
    static float Dist(const FVector& A, const FVector& B) { return (A - B).Size(); }
    static float DistSquared(const FVector& A, const FVector& B) { return (A - B).SizeSquared(); }
    // The rotation that points along this vector: yaw = atan2(Y, X), pitch = atan2(Z, |XY|), in degrees.
    FRotator Rotation() const;
    static const FVector ZeroVector;
    static const FVector OneVector;
};

struct FLinearColor
{
    float R = 0, G = 0, B = 0, A = 0;
    FLinearColor() = default;
    // Alpha defaults to 1 here, while a default-constructed colour has alpha 0 and so differs from
    // Black.
    FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
    bool operator==(const FLinearColor& O) const { return R == O.R && G == O.G && B == O.B && A == O.A; }
    bool operator!=(const FLinearColor& O) const { return !(*this == O); }
    static const FLinearColor Black;
};

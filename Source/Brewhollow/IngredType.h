#pragma once
// Kinds of ingredient, as the data file's "Type" names them.
#include "CoreUObject/Class.h"

enum class EIngredType : uint8
{
    IT_INVALID,
    IT_LIQUID,
    IT_PLANT,
    IT_ROCKS,
    IT_POWDER,
    IT_ORGAN,
    IT_METAL,
    MAX_TYPES,
};
DECLARE_ENUM(EIngredType)

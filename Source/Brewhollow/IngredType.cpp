/*
 * Registers the ingredient kinds by name, in the enum's declared order.
 */
#include "Brewhollow/IngredType.h"

IMPLEMENT_ENUM(EIngredType, "/Script/Brewhollow", TEXT("IT_INVALID"), TEXT("IT_LIQUID"), TEXT("IT_PLANT"),
               TEXT("IT_ROCKS"), TEXT("IT_POWDER"), TEXT("IT_ORGAN"), TEXT("IT_METAL"), TEXT("MAX_TYPES"))

#pragma once
// The whole JSON module: values, objects, the reader and the deserialiser.
#include "Json/JsonObject.h"
#include "Json/JsonReader.h"
#include "Json/JsonSerializer.h"
#include "Json/JsonValue.h"

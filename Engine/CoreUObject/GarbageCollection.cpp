#include "CoreUObject/GarbageCollection.h"
#include "CoreUObject/Class.h"
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace
{
bool IsObjectReference(const FPropertyType& Type)
{
    return Type.Kind == EPropertyKind::Object ||
           (Type.Kind == EPropertyKind::Array && Type.Inner && Type.Inner->Kind == EPropertyKind::Object);
}

// The reference properties of a class with its parents'. Script classes add no properties, so
// the list of their native class serves them, and it outlives them: script classes come and go
// with the content, native classes stay for the process.
const TArray<const FProperty*>& ReferenceProperties(UClass* Class)
{
    static std::unordered_map<const UClass*, TArray<const FProperty*>> Cache;
    UClass* Native = Class->GetNativeClass();
    auto [It, bNew] = Cache.try_emplace(Native);
    if (bNew)
        for (const FProperty* P : Native->GetAllProperties())
            if (IsObjectReference(*P->Type))
                It->second.Add(P);
    return It->second;
}
}

void ClearReferencesToObjects(const TArray<UObject*>& Doomed)
{
    if (Doomed.IsEmpty())
        return;
    std::vector<const UObject*> Sorted(Doomed.begin(), Doomed.end());
    std::sort(Sorted.begin(), Sorted.end());
    auto ClearSlot = [&](void* Slot) {
        UObject*& Ref = *static_cast<UObject**>(Slot);
        if (Ref && std::binary_search(Sorted.begin(), Sorted.end(), Ref))
            Ref = nullptr;
    };
    // Objects of classes without reference properties are not read at all; the list of the
    // others is looked up once per run of objects of one class.
    const TArray<const FProperty*>* Properties = nullptr;
    auto HoldsReferences = [&](const UClass* Class) {
        Properties = &ReferenceProperties(const_cast<UClass*>(Class));
        return !Properties->IsEmpty();
    };
    ForEachObjectOfClasses(HoldsReferences, [&](UObject* Obj) {
        for (const FProperty* P : *Properties)
        {
            void* Value = P->ContainerPtrToValuePtr(Obj);
            if (P->Type->Kind == EPropertyKind::Object)
                ClearSlot(Value);
            else
                for (int32 I = 0, Num = P->Type->ArrayNum(Value); I < Num; ++I)
                    ClearSlot(P->Type->ArrayAt(Value, I));
        }
    });
}

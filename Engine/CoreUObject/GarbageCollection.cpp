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
    // Objects of one class tend to sit side by side: their list is looked up once per run.
    const UClass* LastClass = nullptr;
    const TArray<const FProperty*>* Properties = nullptr;
    ForEachObject([&](UObject* Obj) {
        if (Obj->GetClass() != LastClass)
        {
            LastClass = Obj->GetClass();
            Properties = &ReferenceProperties(Obj->GetClass());
        }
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

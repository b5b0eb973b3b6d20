#pragma once
// The products that send or use a message: the part PMK_QEL (timetable),
// PMK_VIRAMEL (grades) and PMK_GK (planning) of the products' enumeration,
// and the set of them, one byte with bit n set for value n.
#include <cstdint>

#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"

// Only the values PMK_QEL to PMK_GK.
using TypeProduitMessage = TypeProduitMorvaneKelsa;
inline constexpr const char16_t* const TypeProduitMessage_NomsValeurs[] = {u"PMK_QEL", u"PMK_VIRAMEL", u"PMK_GK"};
inline constexpr TTypeInfo TypeInfo_TypeProduitMessage{.Kind = tkEnumeration,
                                                       .Nom = u"TypeProduitMessage",
                                                       .Taille = sizeof(TypeProduitMessage),
                                                       .TypeOrdinal = otUByte,
                                                       .Min = PMK_QEL,
                                                       .Max = PMK_GK,
                                                       .NomsValeurs = TypeProduitMessage_NomsValeurs};
static_assert(PMK_QEL == 2 && PMK_VIRAMEL == 3 && PMK_GK == 4 && sizeof(TypeProduitMessage) == 1);

using TypeProduitsMessage = TEnsemble<TypeProduitMessage, PMK_QEL, PMK_GK>;
MK_TYPEINFO_ENSEMBLE(TypeProduitsMessage, &TypeInfo_TypeProduitMessage);
static_assert(sizeof(TypeProduitsMessage) == 1);

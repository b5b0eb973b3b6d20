#pragma once
// Where a letter or SMS template is offered (administration, client,
// pupils, web, internships, school life): a set stored by the common-layer
// tables as an unsigned 32-bit number whose low byte is the set (bit n for
// value n).
#include <cstdint>

#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"
#include "tables/common/MethodesSetOf.h"

enum TypeOptionVisibiliteMessage : uint8_t {
  OVM_Administrateur,
  OVM_Client,
  OVM_Eleves,
  OVM_HTTP,
  OVM_Stages,
  OVM_VS,
};
MK_TYPEINFO_ENUMERATION(TypeOptionVisibiliteMessage, u"OVM_Administrateur", u"OVM_Client", u"OVM_Eleves", u"OVM_HTTP",
                        u"OVM_Stages", u"OVM_VS");

using TypeOptionsVisibiliteMessage = TEnsemble<TypeOptionVisibiliteMessage, OVM_Administrateur, OVM_VS>;
MK_TYPEINFO_ENSEMBLE(TypeOptionsVisibiliteMessage, &TypeInfo_TypeOptionVisibiliteMessage);
static_assert(sizeof(TypeOptionsVisibiliteMessage) == 1);

// EnsembleEnCardinal: the set in the low byte, upper bytes 0;
// CardinalEnEnsemble: the set held in the low byte (bits above the last
// option dropped).
class TMethodesEnsembleOptionVisibiliteMessage
    : public TMethodesSetOf<TypeOptionsVisibiliteMessage, &TypeInfo_TypeOptionsVisibiliteMessage> {};

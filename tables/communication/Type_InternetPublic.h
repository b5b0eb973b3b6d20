#pragma once
// The kinds of public that news and agenda events address. With an article
// number, a value names a member: the base associates each value with the
// table of those members (classes, groups, teachers, guardians, pupils,
// internship masters, inspectors, staff) for the references by genre.
#include <cstdint>

#include "platform/Ensemble.h"
#include "platform/TypeInfo.h"

enum TypeGenreInternetPublic : uint8_t {
  InternetPublic_Classe,
  InternetPublic_Groupe,
  InternetPublic_Professeur,
  InternetPublic_Parent,
  InternetPublic_Eleve,
  InternetPublic_MaitreDeStage,
  InternetPublic_Inspecteur,
  InternetPublic_Personnel,
};
MK_TYPEINFO_ENUMERATION(TypeGenreInternetPublic, u"InternetPublic_Classe", u"InternetPublic_Groupe",
                        u"InternetPublic_Professeur", u"InternetPublic_Parent", u"InternetPublic_Eleve",
                        u"InternetPublic_MaitreDeStage", u"InternetPublic_Inspecteur",
                        u"InternetPublic_Personnel");
static_assert(sizeof(TypeGenreInternetPublic) == 1);

// One byte, one bit per kind.
using TypeListeInternetPublics = TEnsemble<TypeGenreInternetPublic, InternetPublic_Classe, InternetPublic_Personnel>;
MK_TYPEINFO_ENSEMBLE(TypeListeInternetPublics, &TypeInfo_TypeGenreInternetPublic);
static_assert(sizeof(TypeListeInternetPublics) == 1);

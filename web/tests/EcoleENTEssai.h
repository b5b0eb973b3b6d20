#pragma once
// A small school for the tests of the ENT tokens and of the first-page web
// service, with an empty token table and the clock set to Debut().
#include <gtest/gtest.h>

#include <cstdint>

#include "domain/tests/DomaineEssai.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"
#include "web/VlmHttpEnt.h"

// A school whose people the ENT names: teacher P (NUMEN "NUM1"), pupils E1
// ("INE1"), E2 ("INE2"), E3 (no national number), guardians Dupont Jean
// (A, of E1 in the parents' space; B, of E2 but without access), Martin
// Paul (C, of E2).
struct TEcoleENTEssai {
  TEcoleENTEssai() : B(0) {
    VlmHttpEnt::Initialiser();
    FixerHorloge(Debut());
    TypeProfesseur professeur{};
    professeur.Nom = u"Prof";
    professeur.NUMEN = u"NUM1";
    P = CreerLigne(*B->XiProfesseur(), professeur);
    E1 = Eleve(u"INE1");
    E2 = Eleve(u"INE2");
    E3 = Eleve(u"");
    A = Responsable(u"Dupont", u"Jean", 0);
    Bis = Responsable(u"Dupont", u"Jean", 1);
    C = Responsable(u"Martin", u"Paul", 0);
    Relation(E2, Bis, 1, false);
    Relation(E1, A, 1, true);
    Relation(E2, C, 2, true);
    for (const uint32_t ligne : {P, E1, E2, E3, A, Bis, C}) EXPECT_NE(ligne, 0u);
  }
  ~TEcoleENTEssai() { VlmHttpEnt::Initialiser(); }
  // The clock at the school's creation.
  static TDateTime Debut() { return EncodeDate(2025, 10, 15) + EncodeTime(10, 0, 0, 0); }
  uint32_t Eleve(const char16_t* ANumeroNational) {
    TypeEleve eleve{};
    eleve.Nom = u"Eleve " + Chaine(ANumeroNational) + UIntToStr(++FEleves);
    eleve.NumeroNational = ANumeroNational;
    return CreerLigne(*B->XiEleve(), eleve);
  }
  // Namesakes differ by their civility.
  uint32_t Responsable(const char16_t* ANom, const char16_t* APrenom, uint32_t ACivilite) {
    TypeResponsable responsable{};
    responsable.Nom = ANom;
    responsable.Prenoms = APrenom;
    responsable.NumeroCivilite = ACivilite;
    responsable.IdPrv = cIdPrvResponsableAucun;
    return CreerLigne(*B->XiResponsable(), responsable);
  }
  // ALegal: the guardian's legal rank for the pupil, one guardian per rank.
  void Relation(uint32_t AEleve, uint32_t AResponsable, uint8_t ALegal, bool AAcces) {
    TypeRelationEleveResponsable relation{};
    relation.NumeroEleve = AEleve;
    relation.NumeroResponsable = AResponsable;
    relation.ResponsableLegal = ALegal;
    relation.AccesEspaceParents = AAcces;
    EXPECT_NE(CreerLigne(*B->XiRelationEleveResponsable(), relation), 0u);
  }
  TBaseCouranteEssai B;
  uint32_t P = 0, E1 = 0, E2 = 0, E3 = 0, A = 0, Bis = 0, C = 0;
  uint32_t FEleves = 0;
};

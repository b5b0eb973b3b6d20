#include "tables/school-life/TableTrv_Sanction.h"

#include <cmath>
#include <vector>

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_DEFINIR_CLASSE(TXiSanction_Base, TXiClientServeur<TypeSanction>, nullptr)
MK_DEFINIR_CLASSE(TXiSanction, TXiSanction_Base, nullptr)

namespace {

// Both half-days of a day.
const TypeDemiJournees cJourneeEntiere{TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi};

// Whether the sanction, of the nature's kind AGenreSanction, is in force on
// the day ADate for the half-days ADemiJournees.
bool EstEnVigueur(const TypeSanction& ASanction, TypeGenreSanction AGenreSanction, TDateTime ADate,
                  TypeDemiJournees ADemiJournees) {
  const double debut = std::trunc(ASanction.DateDebut);
  const double fin = std::trunc(ASanction.DateFin);
  switch (AGenreSanction) {
    case GS_ExclusionTemporaire:
      if (!(debut <= ADate && ADate <= fin)) return false;
      // An exclusion of half a day excludes only its own half-day.
      if (!(ADemiJournees == cJourneeEntiere) &&
          TXiSanction::DureeEnJours(ASanction.GenreDuree, ASanction.Duree) == 0.5f)
        return ADemiJournees == TypeDemiJournees{ASanction.DemiJourneeDebut};
      return true;
    case GS_ExclusionDefinitive:
      return debut > 0 && debut <= ADate;
    case GS_Autre_Exclusion:
    case GS_ExclusionInternat:
    case GS_ExclusionDP:
      return debut > 0 && debut <= ADate && fin > 0 && fin >= ADate;
    default:
      return false;
  }
}

}  // namespace

TXiSanction_Base::TXiSanction_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiNatureSanction* ANatures,
                                   TXiObjetDossier* AObjets, TXiPersonnel* APersonnels, TXiSMSType* ASMSTypes)
    : FEleves(AEleves),
      FLettresTypes(ALettresTypes),
      FNatures(ANatures),
      FObjets(AObjets),
      FPersonnels(APersonnels),
      FSMSTypes(ASMSTypes) {
  FIndexEleveDate = DeclarerIndex(false, {u"NumeroEleve", u"DateDemande"});
  FIndexEleveNature = DeclarerIndex(false, {u"NumeroEleve", u"NumeroNatureSanction"});
  FIndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  FIndexNature = DeclarerIndex(false, {u"NumeroNatureSanction"});
  FIndexObjetDossier = DeclarerIndex(false, {u"NumeroObjetDossier"});
  FIndexPersonnel = DeclarerIndex(false, {u"NumeroPersonnel"});
  FIndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiSanction_Base::DeclarerReferences() {
  TXiClientServeur<TypeSanction>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, true);
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroNatureSanction", FNatures, false);
  DeclarerReference(u"NumeroObjetDossier", FObjets, false);
  DeclarerReference(u"NumeroPersonnel", FPersonnels, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

TXiSanction::TXiSanction(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiNatureSanction* ANatures,
                         TXiObjetDossier* AObjets, TXiPersonnel* APersonnels, TXiSMSType* ASMSTypes)
    : TXiSanction_Base(AEleves, ALettresTypes, ANatures, AObjets, APersonnels, ASMSTypes) {}

TCardinalDynArray TXiSanction::NumerosSanctionsDEleve(uint32_t ANumeroEleve) {
  return TableauNumerosDeCle(FIndexEleveNature, {ANumeroEleve});
}

TCardinalDynArray TXiSanction::NumerosSanctionsDeLettreType(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexLettreType, {ANumero});
}

TCardinalDynArray TXiSanction::NumerosSanctionsDeNature(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexNature, {ANumero});
}

TCardinalDynArray TXiSanction::NumerosSanctionsDObjet(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexObjetDossier, {ANumero});
}

TCardinalDynArray TXiSanction::NumerosSanctionsDePersonnel(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexPersonnel, {ANumero});
}

TCardinalDynArray TXiSanction::NumerosSanctionsDeSMSType(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexSMSType, {ANumero});
}

TCardinalDynArray TXiSanction::NumerosSanctionsDEleveEntreDates(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                                TDateTime ADateFin) {
  std::vector<uint32_t> numeros;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexEleveNature, {ANumeroEleve});
  TypeSanction sanction;
  while (ParcoursSuivantEtLire(parcours, sanction) && sanction.NumeroEleve == ANumeroEleve)
    if (ADateDebut <= sanction.DateDemande && sanction.DateDemande <= ADateFin)
      numeros.push_back(parcours.NumeroCourant);
  return TCardinalDynArray(numeros.data(), static_cast<int32_t>(numeros.size()));
}

int32_t TXiSanction::NombreSanctionsDEleveEntreDates(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  return NumerosSanctionsDEleveEntreDates(ANumeroEleve, ADateDebut, ADateFin).Length();
}

bool TXiSanction::EstExclusionTemporaire(uint32_t ANumero) {
  const TypeSanction* sanction = RecordSiExiste(*this, ANumero);
  if (sanction == nullptr) return false;
  TypeNatureSanction nature;
  return FNatures->TryLireArticle(sanction->NumeroNatureSanction, nature) &&
         nature.GenreSanction == GS_ExclusionTemporaire;
}

float TXiSanction::DureeEnJours(TypeGenreDureeSanction AGenreDuree, float ADuree) {
  switch (AGenreDuree) {
    case DS_Jour:
      return ADuree;
    case DS_Semaine:
      return ADuree * 7.0f;
    case DS_Mois:
      return ADuree * 30.0f;
    default:
      return 0;
  }
}

uint32_t TXiSanction::NumeroSanctionEnVigueur(uint32_t ANumeroEleve, TypeGenreSanction AGenreSanction, TDateTime ADate,
                                              TypeDemiJournees ADemiJournees) {
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexEleveNature, {ANumeroEleve});
  TypeSanction sanction;
  TypeNatureSanction nature;
  while (ParcoursSuivantEtLire(parcours, sanction) && sanction.NumeroEleve == ANumeroEleve) {
    FNatures->LireArticle(sanction.NumeroNatureSanction, nature);
    if (nature.GenreSanction == AGenreSanction && EstEnVigueur(sanction, AGenreSanction, ADate, ADemiJournees))
      return parcours.NumeroCourant;
  }
  return 0;
}

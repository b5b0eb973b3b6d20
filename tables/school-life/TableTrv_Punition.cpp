#include "tables/school-life/TableTrv_Punition.h"

#include <vector>

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_DEFINIR_CLASSE(TXiPunition_Base, TXiClientServeur<TypePunition>, nullptr)
MK_DEFINIR_CLASSE(TXiPunition, TXiPunition_Base, nullptr)

TXiPunition_Base::TXiPunition_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMatiere* AMatieres,
                                   TXiNaturePunition* ANatures, TXiObjetDossier* AObjets, TXiPersonnel* APersonnels,
                                   TXiProfesseur* AProfesseurs, TXiSMSType* ASMSTypes)
    : FEleves(AEleves),
      FLettresTypes(ALettresTypes),
      FMatieres(AMatieres),
      FNatures(ANatures),
      FObjets(AObjets),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FSMSTypes(ASMSTypes) {
  FIndexEleveDate = DeclarerIndex(false, {u"NumeroEleve", u"DateDemande"});
  FIndexEleveNatureDate = DeclarerIndex(false, {u"NumeroEleve", u"NumeroNaturePunition", u"DateDemande"});
  FIndexEleveNaturePlace = DeclarerIndex(false, {u"NumeroEleve", u"NumeroNaturePunition", u"PlaceExclusion"});
  FIndexNatureDateEleve = DeclarerIndex(false, {u"NumeroNaturePunition", u"DateDemande", u"NumeroEleve"});
  FIndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  FIndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
  FIndexObjetDossier = DeclarerIndex(false, {u"NumeroObjetDossier"});
  FIndexPersonnelDemandeur = DeclarerIndex(false, {u"NumeroPersonnelDemandeur"});
  FIndexProfesseurDemandeur = DeclarerIndex(false, {u"NumeroProfesseurDemandeur"});
  FIndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiPunition_Base::DeclarerReferences() {
  TXiClientServeur<TypePunition>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, true);
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroMatiere", FMatieres, true);
  DeclarerReference(u"NumeroNaturePunition", FNatures, false);
  DeclarerReference(u"NumeroObjetDossier", FObjets, true);
  DeclarerReference(u"NumeroPersonnelDemandeur", FPersonnels, true);
  DeclarerReference(u"NumeroProfesseurDemandeur", FProfesseurs, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

TXiPunition::TXiPunition(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMatiere* AMatieres,
                         TXiNaturePunition* ANatures, TXiObjetDossier* AObjets, TXiPersonnel* APersonnels,
                         TXiProfesseur* AProfesseurs, TXiSMSType* ASMSTypes)
    : TXiPunition_Base(AEleves, ALettresTypes, AMatieres, ANatures, AObjets, APersonnels, AProfesseurs, ASMSTypes) {}

TCardinalDynArray TXiPunition::NumerosPunitionsDEleve(uint32_t ANumeroEleve) {
  return TableauNumerosDeCle(FIndexEleveNaturePlace, {ANumeroEleve});
}

TCardinalDynArray TXiPunition::NumerosPunitionsDeNature(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexNatureDateEleve, {ANumero});
}

TCardinalDynArray TXiPunition::NumerosPunitionsDeLettreType(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexLettreType, {ANumero});
}

TCardinalDynArray TXiPunition::NumerosPunitionsDeMatiere(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexMatiere, {ANumero});
}

TCardinalDynArray TXiPunition::NumerosPunitionsDObjet(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexObjetDossier, {ANumero});
}

TCardinalDynArray TXiPunition::NumerosPunitionsDePersonnel(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexPersonnelDemandeur, {ANumero});
}

TCardinalDynArray TXiPunition::NumerosPunitionsDeProfesseur(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexProfesseurDemandeur, {ANumero});
}

TCardinalDynArray TXiPunition::NumerosPunitionsDeSMSType(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexSMSType, {ANumero});
}

TCardinalDynArray TXiPunition::NumerosPunitionsDEleveEntreDates(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                                TDateTime ADateFin) {
  std::vector<uint32_t> numeros;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexEleveNaturePlace, {ANumeroEleve});
  TypePunition punition;
  while (ParcoursSuivantEtLire(parcours, punition) && punition.NumeroEleve == ANumeroEleve)
    if (ADateDebut <= punition.DateDemande && punition.DateDemande <= ADateFin)
      numeros.push_back(parcours.NumeroCourant);
  return TCardinalDynArray(numeros.data(), static_cast<int32_t>(numeros.size()));
}

int32_t TXiPunition::NombrePunitionsDEleveEntreDates(uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  return NumerosPunitionsDEleveEntreDates(ANumeroEleve, ADateDebut, ADateFin).Length();
}

TCardinalDynArray TXiPunition::NumerosExclusionsCoursDEleveALaDate(uint32_t ANumeroEleve, TDateTime ADate) {
  return TableauNumerosDeCle(FIndexEleveNatureDate, {ANumeroEleve, FNatures->NumeroNatureExclusionCours(), ADate});
}

TCardinalDynArray TXiPunition::NumerosExclusionsCoursDEleveEntrePlaces(uint32_t ANumeroEleve, uint32_t APlaceDebut,
                                                                       uint32_t APlaceFin) {
  const uint32_t nature = FNatures->NumeroNatureExclusionCours();
  std::vector<uint32_t> numeros;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexEleveNatureDate, {ANumeroEleve, nature});
  TypePunition punition;
  while (ParcoursSuivantEtLire(parcours, punition) && punition.NumeroEleve == ANumeroEleve &&
         punition.NumeroNaturePunition == nature)
    if (APlaceDebut <= punition.PlaceExclusion && punition.PlaceExclusion <= APlaceFin)
      numeros.push_back(parcours.NumeroCourant);
  return TCardinalDynArray(numeros.data(), static_cast<int32_t>(numeros.size()));
}

TypeGenrePunition TXiPunition::GenrePunitionDe(const TypePunition& ARecord) {
  return FNatures->GenrePunitionDeNature(ARecord.NumeroNaturePunition);
}

TypeGenrePunition TXiPunition::GenrePunitionDePunition(uint32_t ANumero) {
  TypePunition punition;
  LireArticle(ANumero, punition);
  return GenrePunitionDe(punition);
}

bool TXiPunition::DossierObligatoire(uint32_t ANumero) {
  const TypePunition* punition = RecordSiExiste(*this, ANumero);
  return punition != nullptr && FObjets->EstDossierObligatoire(punition->NumeroObjetDossier);
}

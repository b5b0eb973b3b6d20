#include "services/school-life/ImplServiceTrv_MotifsEtNatures.h"

#include <cstddef>
#include <iterator>

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "services/interfaces/ServiceTrv_AbsenceFormatGEP.h"
#include "services/interfaces/ServiceTrv_AbsenceInternat.h"
#include "services/interfaces/ServiceTrv_AbsenceRessource.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_RelationOrientationNiveau.h"
#include "services/interfaces/ServiceTrv_Retard.h"
#include "services/interfaces/ServiceTrv_Sanction.h"
#include "tables/administrative-import/TableTrv_AbsenceFormatGEP.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/people/TableTrv_MotifDeSortie.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifAbsenceRessource.h"
#include "tables/school-life/TableTrv_MotifRetard.h"
#include "tables/school-life/TableTrv_Nature.h"
#include "tables/school-life/TableTrv_NaturePunition.h"
#include "tables/school-life/TableTrv_NatureSanction.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/forecast/TableTrv_RelationOrientationNiveau.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/school-life/TableTrv_Sanction.h"

MK_DEFINIR_CLASSE(TServiceMotifOuNature, TServiceLocal, nullptr)

namespace {

using Changement = TServiceMotifOuNature::ChangementProtege;

// ---- What a deletion does to the events that use the row, per member.

// Pupils' absences, those of the administrative form that are absences (not
// lateness) and boarding absences keep existing without reason.
void CascadeMotifAbsenceEleve(TServiceLocal& AService, uint32_t ANumero) {
  TBaseXiTrv& base = AService.BaseTrv();
  TXiAbsenceEleve& absences = *base.XiAbsenceEleve();
  ReecritureParLigne(
      absences, absences.NumerosAbsencesDeMotif(ANumero).VersTableau(),
      [](TypeAbsenceEleve& AAbsence) { AAbsence.NumeroMotif = 0; },
      [&](uint32_t AAbsence, TypeAbsenceEleve& ALigne) {
        AService.Service<IServiceAbsenceEleve>()->Modifier(AAbsence, ALigne);
      });
  TXiAbsenceFormatGEP& absencesGEP = *base.XiAbsenceFormatGEP();
  ReecritureParLigne(
      absencesGEP, absencesGEP.NumerosAbsencesDeMotif(ANumero, T_Absence).VersTableau(),
      [](TypeAbsenceFormatGEP& AAbsence) { AAbsence.NumeroMotif = 0; },
      [&](uint32_t AAbsence, TypeAbsenceFormatGEP& ALigne) {
        AService.Service<IServiceAbsenceFormatGEP>()->Modifier(AAbsence, ALigne);
      });
  AService.Service<IServiceAbsenceInternat>()->ModifierMotifTableau(
      base.XiAbsenceInternat()->NumerosAbsencesInternatDeMotif(ANumero), 0, OOT_AnnulerSiErreur);
}

// Staff absences go with their reason. An absence that cannot go does not
// stop the others; it still names the reason, whose own deletion the table
// then refuses, which undoes the whole deletion.
void CascadeMotifAbsenceRessource(TServiceLocal& AService, uint32_t ANumero) {
  AService.Service<IServiceAbsenceRessource>()->SupprimerTableau(
      AService.BaseTrv().XiAbsenceRessource()->NumerosAbsencesDeMotif(ANumero).VersTableau(), OOT_ContinuerSiErreur);
}

// Pupils, and the administrative import's pupils, keep existing without
// reason. The import's pupils are rewritten by the service of the school
// base's own list.
void CascadeMotifDeSortie(TServiceLocal& AService, uint32_t ANumero) {
  TBaseXiTrv& base = AService.BaseTrv();
  AService.Service<IServiceEleve>()->ModifierMotifDeSortieTableau(
      base.XiEleve()->GetElevesDeMotifDeSortie(ANumero).VersTableau(), 0, OOT_AnnulerSiErreur);
  TXiEleveGEP& elevesGEP = *base.XiEleveGEP();
  ReecritureParLigne(
      elevesGEP, elevesGEP.GetElevesGEPDeMotifDeSortie(ANumero).VersTableau(),
      [](TypeEleveGEP& AEleve) { AEleve.NumeroMotifDeSortie = 0; },
      [&](uint32_t AEleve, TypeEleveGEP& ALigne) {
        AService.ServiceListeBase<IServiceEleveGEPDirect>()->ModifierSurModele(AEleve, ALigne);
      });
}

// Latenesses keep existing without reason; the administrative form's
// lateness rows are left as they are.
void CascadeMotifRetard(TServiceLocal& AService, uint32_t ANumero) {
  TXiRetard& retards = *AService.BaseTrv().XiRetard();
  ReecritureParLigne(
      retards, retards.NumerosRetardsDeMotif(ANumero).VersTableau(),
      [](TypeRetard& ARetard) { ARetard.NumeroMotif = 0; },
      [&](uint32_t ARetard, TypeRetard& ALigne) { AService.Service<IServiceRetard>()->Modifier(ARetard, ALigne); });
}

// The orientations of the levels keep existing without nature.
void CascadeNature(TServiceLocal& AService, uint32_t ANumero) {
  TCardinalDynArray relations;
  AService.BaseTrv().XiRelationOrientationNiveau()->NumerosRelationsDeNature(ANumero, relations);
  for (const uint32_t relation : relations)
    AService.Service<IServiceRelationOrientationNiveau>()->ModifierNature(relation, 0);
}

// Punishments and sanctions go with their nature.
void CascadeNaturePunition(TServiceLocal& AService, uint32_t ANumero) {
  AService.Service<IServicePunition>()->SupprimerTableau(
      AService.BaseTrv().XiPunition()->NumerosPunitionsDeNature(ANumero), OOT_AnnulerSiErreur);
}

void CascadeNatureSanction(TServiceLocal& AService, uint32_t ANumero) {
  AService.Service<IServiceSanction>()->SupprimerTableau(
      AService.BaseTrv().XiSanction()->NumerosSanctionsDeNature(ANumero), OOT_AnnulerSiErreur);
}

// ---- The family's table: what sets each member apart.

constexpr uint8_t Bit(Changement AChangement) { return static_cast<uint8_t>(1u << static_cast<uint8_t>(AChangement)); }

struct TRegleMembre {
  MembreMotifsEtNatures Membre;
  TXiClientServeur_* (*Table)(TBaseXiTrv&);
  // The one-field changes that ask the table whether the row may change
  // (bits of ChangementProtege); the others check nothing.
  uint8_t ChangementsProteges;
  // The check before the deletion's transaction: existence (0 refused), or
  // existence and the table's may-delete answer (built-in rows refused).
  Controle ControleSuppression;
  void (*Cascade)(TServiceLocal&, uint32_t);
};

#define MK_TABLE_MEMBRE(X) [](TBaseXiTrv& B) -> TXiClientServeur_* { return B.Xi##X(); }
constexpr TRegleMembre cReglesMembres[] = {
    {MembreMotifsEtNatures::MotifAbsenceEleve, MK_TABLE_MEMBRE(MotifAbsenceEleve), 0, Controle::Existence,
     &CascadeMotifAbsenceEleve},
    {MembreMotifsEtNatures::MotifAbsenceRessource, MK_TABLE_MEMBRE(MotifAbsenceRessource), Bit(Changement::Libelle),
     Controle::Supprimable, &CascadeMotifAbsenceRessource},
    {MembreMotifsEtNatures::MotifDeSortie, MK_TABLE_MEMBRE(MotifDeSortie), 0, Controle::Existence,
     &CascadeMotifDeSortie},
    {MembreMotifsEtNatures::MotifRetard, MK_TABLE_MEMBRE(MotifRetard), Bit(Changement::Dispense), Controle::Existence,
     &CascadeMotifRetard},
    {MembreMotifsEtNatures::Nature, MK_TABLE_MEMBRE(Nature), 0, Controle::Supprimable, &CascadeNature},
    {MembreMotifsEtNatures::NaturePunition, MK_TABLE_MEMBRE(NaturePunition),
     static_cast<uint8_t>(Bit(Changement::Libelle) | Bit(Changement::Genre)), Controle::Supprimable,
     &CascadeNaturePunition},
    {MembreMotifsEtNatures::NatureSanction, MK_TABLE_MEMBRE(NatureSanction),
     static_cast<uint8_t>(Bit(Changement::Libelle) | Bit(Changement::Genre)), Controle::Supprimable,
     &CascadeNatureSanction},
};
#undef MK_TABLE_MEMBRE

// The table is written in the enumeration's order, one row per member.
constexpr bool TableDansLOrdre() {
  for (size_t i = 0; i < std::size(cReglesMembres); ++i)
    if (static_cast<size_t>(cReglesMembres[i].Membre) != i) return false;
  return std::size(cReglesMembres) == static_cast<size_t>(MembreMotifsEtNatures::NatureSanction) + 1;
}
static_assert(TableDansLOrdre());

const TRegleMembre& Regle(MembreMotifsEtNatures AMembre) { return cReglesMembres[static_cast<uint8_t>(AMembre)]; }

}  // namespace

TServiceMotifOuNature::TServiceMotifOuNature(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                             TNetBase* ANetBase, MembreMotifsEtNatures AMembre)
    : TServiceLocal(AListe, ABase, ANetBase), FMembre(AMembre) {}

TXiClientServeur_& TServiceMotifOuNature::Table() const { return *Regle(FMembre).Table(BaseTrv()); }

void TServiceMotifOuNature::VerifierChangement(ChangementProtege AChangement, uint32_t ANumero) const {
  if ((Regle(FMembre).ChangementsProteges & Bit(AChangement)) != 0) Verifier(&Table(), ANumero, Controle::Modifiable);
}

void TServiceMotifOuNature::VerifierLettreType(uint32_t ANumeroLettreType) const {
  BaseTrv().XiLettreType()->VerifierArticleExiste(ANumeroLettreType, true);
}

void TServiceMotifOuNature::VerifierSMSType(uint32_t ANumeroSMSType) const {
  BaseTrv().XiSMSType()->VerifierArticleExiste(ANumeroSMSType, true);
}

IPtr<IResultat> TServiceMotifOuNature::ModificationTableau(TOpenArray<uint32_t> ANumeros,
                                                           TypeOptionOperationTableau AOption,
                                                           const std::function<void(uint32_t)>& AModification) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Table(), ANumeros, AOption, AModification);
}

void TServiceMotifOuNature::SuppressionMembre(uint32_t ANumero) {
  const TRegleMembre& regle = Regle(FMembre);
  SuppressionEnCascade(Table(), ANumero, regle.ControleSuppression, [&] { regle.Cascade(*this, ANumero); });
}

IPtr<IResultat> TServiceMotifOuNature::SuppressionTableau(TOpenArray<uint32_t> ANumeros,
                                                          TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Table(), ANumeros, AOption,
                          [&](uint32_t ANumero) { SuppressionMembre(ANumero); });
}

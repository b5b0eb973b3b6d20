#include "services/school-life/ImplServiceTrv_MotifAbsenceEleve.h"

#include <algorithm>
#include <vector>

#include "base/BaseXiTrv.h"
#include "queries/Requetes_AbsenceEleve.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ServiceTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"

MK_DEFINIR_MEMBRE_MOTIFS_ET_NATURES(TServiceMotifAbsenceEleve, IServiceMotifAbsenceEleve,
                                    DescriptionServiceMotifAbsenceEleve, MotifAbsenceEleve)

TXiMotifAbsenceEleve& TServiceMotifAbsenceEleve::Xi() const { return *BaseTrv().XiMotifAbsenceEleve(); }

void TServiceMotifAbsenceEleve::CreerSurModele(TypeMotifAbsenceEleve& AMotifAbsenceEleve, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AMotifAbsenceEleve);
}

void TServiceMotifAbsenceEleve::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeMotifAbsenceEleve& AMotif) { AMotif.Libelle = ALibelle; });
}

void TServiceMotifAbsenceEleve::Modifier(uint32_t ANumeroMotifAbsenceEleve, TypeMotifAbsenceEleve& AMotifAbsenceEleve) {
  RemplacementSurModele(Xi(), ANumeroMotifAbsenceEleve, AMotifAbsenceEleve);
}

void TServiceMotifAbsenceEleve::ModifierLettreType(uint32_t ANumeroMotifAbsenceEleve, uint32_t ANumeroLettreType) {
  VerifierLettreType(ANumeroLettreType);
  ModificationChampSansControle(Xi(), ANumeroMotifAbsenceEleve, &TypeMotifAbsenceEleve::NumeroLettreType,
                                ANumeroLettreType);
}

IPtr<IResultat> TServiceMotifAbsenceEleve::ModifierLettreTypeTableau(TOpenArray<uint32_t> ATableauMotifs,
                                                                     uint32_t ANumeroLettreType,
                                                                     TypeOptionOperationTableau AOption) {
  return ModificationTableau(ATableauMotifs, AOption,
                             [&](uint32_t ANumero) { ModifierLettreType(ANumero, ANumeroLettreType); });
}

void TServiceMotifAbsenceEleve::ModifierDispense(uint32_t ANumeroMotifAbsenceEleve, bool ADispense) {
  DansTransaction([&] {
    ModificationChampSansControle(Xi(), ANumeroMotifAbsenceEleve, &TypeMotifAbsenceEleve::Dispense, Boolean(ADispense));
    TBaseXiTrv& base = BaseTrv();
    const TDynArray<uint32_t> liste =
        base.XiAbsenceEleve()->NumerosAbsencesDeMotif(ANumeroMotifAbsenceEleve).VersTableau();
    std::vector<uint32_t> absences(liste.begin(), liste.end());
    std::sort(absences.begin(), absences.end());
    // The count reads the reason as just written.
    for (const uint32_t absence : absences)
      Service<IServiceAbsenceEleve>()->ModifierDJBulletin(
          absence, static_cast<uint32_t>(base.RequetesAbsenceEleve()->DemiJourneesBulletin(absence)));
  });
}

void TServiceMotifAbsenceEleve::ModifierSMSType(uint32_t ANumeroMotifAbsenceEleve, uint32_t ANumeroSMSType) {
  VerifierSMSType(ANumeroSMSType);
  ModificationChampSansControle(Xi(), ANumeroMotifAbsenceEleve, &TypeMotifAbsenceEleve::NumeroSMSType, ANumeroSMSType);
}

IPtr<IResultat> TServiceMotifAbsenceEleve::ModifierSMSTypeTableau(TOpenArray<uint32_t> ATableauMotifs,
                                                                  uint32_t ANumeroSMSType,
                                                                  TypeOptionOperationTableau AOption) {
  return ModificationTableau(ATableauMotifs, AOption,
                             [&](uint32_t ANumero) { ModifierSMSType(ANumero, ANumeroSMSType); });
}

void TServiceMotifAbsenceEleve::Supprimer(uint32_t ANumeroMotifAbsenceEleve) {
  SuppressionMembre(ANumeroMotifAbsenceEleve);
}

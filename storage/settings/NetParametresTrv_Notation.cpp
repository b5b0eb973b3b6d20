#include "storage/settings/NetParametresTrv_Notation.h"

#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Notation.h"

MK_DEFINIR_CLASSE(TNetParametresNotation, TNetParametresBaseTarvik, nullptr)

TNetParametresNotation::TNetParametresNotation(TNetBase* ANetBase, TParametresNotation* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresNotation), FBloc(AParametres) {}

void TNetParametresNotation::Lire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Lire(AFormatter);
  FBloc->SetGenreHyperNoteParDefaut(static_cast<TypeGenreHyperNote>(LireC(AFormatter) & 0xFF));
  FBloc->SetEcartHyperNoteHaut(LireC(AFormatter));
  FBloc->SetEcartHyperNoteBas(LireC(AFormatter));
  FBloc->SetNotationParDefaut(static_cast<TypeGenreNotation>(LireC(AFormatter) & 0xFF));
  FBloc->SetAfficherMoyenneGenerale(LireB(AFormatter));
  FBloc->SetResultatAfficherRegroupement(LireB(AFormatter));
  if (VersionAvant(12)) return;
  FBloc->SetBaremeServiceNotation(LireC(AFormatter));
  TypeTaillesMaxAppreciation tailles{};
  for (uint32_t& taille : tailles) {
    VerifierCanary(AFormatter);
    taille = LireC(AFormatter);
    VerifierCanary(AFormatter);
  }
  FBloc->SetTailleMaxAppreciation(tailles);
  if (VersionAvant(21)) return;
  FBloc->SetAfficherMoyenneAnnuelleDesServices(LireB(AFormatter));
  FBloc->SetAfficherMoyenneGeneraleSuiviPluriannuel(LireB(AFormatter));
  FBloc->SetAfficherAbbreviationNiveauDAcquisition(LireB(AFormatter));
}

void TNetParametresNotation::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  EcrireC(AFormatter, static_cast<uint8_t>(FBloc->GetGenreHyperNoteParDefaut()));
  EcrireC(AFormatter, FBloc->GetEcartHyperNoteHaut());
  EcrireC(AFormatter, FBloc->GetEcartHyperNoteBas());
  EcrireC(AFormatter, static_cast<uint8_t>(FBloc->GetNotationParDefaut()));
  EcrireB(AFormatter, FBloc->GetAfficherMoyenneGenerale());
  EcrireB(AFormatter, FBloc->GetResultatAfficherRegroupement());
  EcrireC(AFormatter, FBloc->GetBaremeServiceNotation());
  for (const uint32_t taille : FBloc->GetTailleMaxAppreciation()) {
    EcrireCanary(AFormatter);
    EcrireC(AFormatter, taille);
    EcrireCanary(AFormatter);
  }
  EcrireB(AFormatter, FBloc->GetAfficherMoyenneAnnuelleDesServices());
  EcrireB(AFormatter, FBloc->GetAfficherMoyenneGeneraleSuiviPluriannuel());
  EcrireB(AFormatter, FBloc->GetAfficherAbbreviationNiveauDAcquisition());
}

#include "tables/reference/tests/ParametresBlocsEssai.h"

#include <cstdio>

#include "tables/settings/NomsGroupesParametres.h"
#include "tables/reference/tests/ParametresEssai.h"

namespace {

std::string Booleen(bool AValeur) { return AValeur ? "1" : "0"; }

}  // namespace

// ------------------------------------------------------------ states

std::string EtatPrevisionnel(const TParametresPrevisionnel& ABloc) {
  const TypePreferencesPrev& preferences = ABloc.GetPreferences();
  return "CalculParClassePrev=" + Booleen(preferences.CalculParClassePrev) +
         " ColsMasquees=" + std::to_string(preferences.ColsMasquees.FOctets[0]) +
         " DateRecuperation=" + TexteReelEssai(preferences.DateRecuperation) +
         " AffecterServicesSansDiscipline=" + Booleen(ABloc.GetAffecterServicesSansDiscipline()) +
         " TenirCompteIndisposRepartition=" + Booleen(ABloc.GetTenirCompteIndisposRepartition()) +
         " TotalDGH=" + TexteReelEssai(ABloc.GetTotalDGH()) + " TotalHS=" + TexteReelEssai(ABloc.GetTotalHS()) +
         " NombreElevesParClasseParDefaut=" + std::to_string(ABloc.GetNombreElevesParClasseParDefaut()) +
         " NombreElevesParGroupeParDefaut=" + std::to_string(ABloc.GetNombreElevesParGroupeParDefaut());
}

std::string EtatRessources(const TParametresRessources& ABloc) {
  const TypeNommagePartie& parties = ABloc.GetNommageParties();
  const TypeNommageGroupe& groupes = ABloc.GetNommageGroupes();
  const auto texte = [](const Chaine& AValeur) { return "\"" + VersUtf8(AValeur) + "\""; };
  std::string etat = "PrefixerAvecClasse=" + Booleen(parties.FPrefixerAvecClasse) +
                     " PrefixerAvecMatiere=" + Booleen(parties.FPrefixerAvecMatiere) +
                     " PrefixeStd=" + texte(parties.FPrefixeStd) + " NomPartieFille=" + texte(parties.FNomPartieFille) +
                     " NomPartieGarcon=" + texte(parties.FNomPartieGarcon) +
                     " NomPartie1Tiers=" + texte(parties.FNomPartie1Tiers) +
                     " NomPartie2Tiers=" + texte(parties.FNomPartie2Tiers) +
                     " PartitionDedoublement=" + texte(parties.FPartitionDedoublement) +
                     " PartitionUnTiersDeuxTiers=" + texte(parties.FPartitionUnTiersDeuxTiers) +
                     " PartitionGarconsFilles=" + texte(parties.FPartitionGarconsFilles) +
                     " PartitionArbitraire=" + texte(parties.FPartitionArbitraire) +
                     " PrefixerPartiesDblAvecClasse=" + Booleen(parties.FPrefixerPartiesDblAvecClasse) +
                     " SuffixePartiesDbl=" + texte(parties.FSuffixePartiesDbl) + " PatternNom=";
  for (TEnumOptionsNomGroupe composant : groupes.PatternNom) etat += std::to_string(composant);
  return etat + " SuffixeNom=" + texte(groupes.SuffixeNom) +
         " QuotiteProfesseurParDefaut=" + TexteReelEssai(ABloc.GetQuotiteProfesseurParDefaut().FValeur);
}

std::string EtatNotation(const TParametresNotation& ABloc) {
  std::string etat =
      "GenreHyperNoteParDefaut=" + std::to_string(static_cast<int>(ABloc.GetGenreHyperNoteParDefaut())) +
      " EcartHyperNoteHaut=" + std::to_string(ABloc.GetEcartHyperNoteHaut()) +
      " EcartHyperNoteBas=" + std::to_string(ABloc.GetEcartHyperNoteBas()) +
      " AfficherMoyenneGenerale=" + Booleen(ABloc.GetAfficherMoyenneGenerale()) +
      " ResultatAfficherRegroupement=" + Booleen(ABloc.GetResultatAfficherRegroupement()) +
      " NotationParDefaut=" + std::to_string(static_cast<int>(ABloc.GetNotationParDefaut())) +
      " BaremeServiceNotation=" + std::to_string(ABloc.GetBaremeServiceNotation()) + " TailleMaxAppreciation=";
  for (uint32_t taille : ABloc.GetTailleMaxAppreciation()) etat += std::to_string(taille) + ",";
  return etat + " AfficherMoyenneAnnuelleDesServices=" + Booleen(ABloc.GetAfficherMoyenneAnnuelleDesServices()) +
         " AfficherMoyenneGeneraleSuiviPluriannuel=" + Booleen(ABloc.GetAfficherMoyenneGeneraleSuiviPluriannuel()) +
         " AfficherAbbreviationNiveauDAcquisition=" + Booleen(ABloc.GetAfficherAbbreviationNiveauDAcquisition());
}

std::string HexTexte(const std::string& ATexte) {
  char tampon[9];
  const auto taille = static_cast<uint32_t>(ATexte.size());
  std::snprintf(tampon, sizeof tampon, "%02X%02X%02X%02X", taille & 0xFF, (taille >> 8) & 0xFF, (taille >> 16) & 0xFF,
                taille >> 24);
  std::string hex = tampon;
  for (unsigned char c : ATexte) {
    std::snprintf(tampon, sizeof tampon, "%02X", c);
    hex += tampon;
  }
  return hex;
}

// ------------------------------------------------------------ transactional base

MK_DEFINIR_CLASSE(TBaseXiParametresEssai, TBaseXi, nullptr)

void TBaseXiParametresEssai::CreerParametres() {
  Previsionnel = new TParametresPrevisionnel();
  AjouterParametres(Previsionnel);
  Ressources = new TParametresRessources();
  AjouterParametres(Ressources);
  Notation = new TParametresNotation();
  AjouterParametres(Notation);
}

TContexteParametres::TContexteParametres() : TContexteParametresEssai(TBaseXi::Creer<TBaseXiParametresEssai>(0)) {
  auto* baseXi = static_cast<TBaseXiParametresEssai*>(BaseXi);
  Previsionnel = baseXi->Previsionnel;
  Ressources = baseXi->Ressources;
  Notation = baseXi->Notation;
  Attacher({{Previsionnel, cNomGroupeParametresPrevisionnel},
            {Ressources, cNomGroupeParametresRessources},
            {Notation, cNomGroupeParametresNotation}});
}

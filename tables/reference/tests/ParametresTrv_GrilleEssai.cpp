#include "tables/reference/tests/ParametresTrv_GrilleEssai.h"

#include <cstdio>

#include "tables/settings/NomsGroupesParametres.h"

std::string EtatGrille(const TParametresGrille& AGrille) {
  std::string texte;
  const auto champ = [&](const char* ANom, double AValeur) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%s=%.17g ", ANom, AValeur);
    texte += tampon;
  };
  const auto drapeaux = [&](const char* ANom, const TypeDrapeauxJours& AJours) {
    texte += ANom;
    texte += '=';
    for (Boolean jour : AJours) texte += jour ? '1' : '0';
    texte += ' ';
  };
  champ("PlacesParSequence", AGrille.GetPlacesParSequence());
  champ("SequencesParJour", AGrille.GetSequencesParJour());
  champ("DureeSequence", AGrille.GetDureeSequence().FValeur);
  champ("PremierJourSemaine", AGrille.GetPremierJourSemaine());
  drapeaux("JoursOuvres", AGrille.GetJoursOuvres());
  champ("DemiPensionActive", AGrille.GetDemiPensionActive());
  champ("ActivationRepartition", AGrille.GetActivationRepartition());
  champ("DemiPensionDebut", AGrille.GetDemiPensionDebut());
  champ("DemiPensionFin", AGrille.GetDemiPensionFin());
  for (uint32_t s = 0; s < TParametresGrille::cNombreServicesDemiPension; ++s) {
    const TypeServiceDemiPension& service = AGrille.GetServiceDemiPension(s);
    texte += "S" + std::to_string(s) + "(" + std::to_string(service.Debut) + "," + std::to_string(service.Fin) + "," +
             std::to_string(service.Effectif) + "," + (service.Actif ? "A" : "I");
    for (size_t semaine = 0; semaine < 52; ++semaine)
      for (size_t jour = 0; jour < 7; ++jour)
        if (service.Remplissage[semaine][jour] != 0)
          texte += ",R" + std::to_string(semaine + 1) + "." + std::to_string(jour) + "=" +
                   std::to_string(service.Remplissage[semaine][jour]);
    texte += ") ";
  }
  champ("JourneeContinue", AGrille.GetJourneeContinue());
  drapeaux("JoursConcernesDemiPension", AGrille.GetJoursConcernesDemiPensionParRang());
  champ("InterClasseActive1", AGrille.GetInterClasseActive(1));
  champ("InterClasseActive2", AGrille.GetInterClasseActive(2));
  champ("InterClassePlace1", AGrille.GetInterClassePlace(1));
  champ("InterClassePlace2", AGrille.GetInterClassePlace(2));
  drapeaux("Matins", AGrille.GetJoursLibres()[0]);
  drapeaux("ApresMidis", AGrille.GetJoursLibres()[1]);
  champ("AvecHeuresPleinesApresMidi", AGrille.GetAvecHeuresPleinesApresMidi());
  champ("GrilleImposeeParQEL", AGrille.GetGrilleImposeeParQEL());
  champ("PlaceDemiJourneeAbsence", AGrille.GetPlaceDemiJourneeAbsence());
  champ("NombreJoursOuvres", AGrille.GetNombreJoursOuvres());
  champ("PlacesParJour", AGrille.GetPlacesParJour());
  champ("DernierePlaceJour", AGrille.GetDernierePlaceJour());
  champ("DureePlace", AGrille.GetDureePlace().FValeur);
  champ("DernierJourOuvre", AGrille.GetDernierJourOuvre());
  champ("PlacesParSemaine", AGrille.GetPlacesParSemaine());
  champ("DernierePlaceSemaine", AGrille.GetDernierePlaceSemaine());
  champ("DernierMotPlacesSemaine", AGrille.GetDernierMotPlacesSemaine());
  champ("NombreMotsPlacesSemaine", AGrille.GetNombreMotsPlacesSemaine());
  champ("DureeSequenceEnMinutes", AGrille.GetDureeSequenceEnMinutes());
  champ("DureePlaceEnMinutes", AGrille.GetDureePlaceEnMinutes());
  champ("PlacesParSemaineComplete", AGrille.GetPlacesParSemaineComplete());
  return texte;
}

// ------------------------------------------------------------ transactional base

MK_DEFINIR_CLASSE(TBaseXiGrilleEssai, TBaseXi, nullptr)

void TBaseXiGrilleEssai::CreerParametres() {
  Grille = new TParametresGrille();
  AjouterParametres(Grille);
}

TContexteGrille::TContexteGrille() : TContexteParametresEssai(TBaseXi::Creer<TBaseXiGrilleEssai>(0)) {
  Grille = static_cast<TBaseXiGrilleEssai*>(BaseXi)->Grille;
  Grille->Initialiser();
  Attacher({{Grille, cNomGroupeParametresGrille}});
}

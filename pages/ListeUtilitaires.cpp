#include "pages/ListeUtilitaires.h"

#include "pages/UtilitaireDivers.h"
#include "pages/VlmUtilitaireHttpAbsence.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "pages/VlmUtilitaireHttpCahierDeTextes.h"
#include "pages/VlmUtilitaireHttpCompetences.h"
#include "pages/VlmUtilitaireHttpEmploiDuTemps.h"
#include "pages/VlmUtilitaireHttpListe.h"
#include "pages/VlmUtilitaireHttpListeDEleve.h"
#include "pages/VlmUtilitaireHttpListeDeProfesseur.h"
#include "pages/VlmUtilitaireHttpListePeriodesNotation.h"
#include "pages/VlmUtilitaireHttpListeServices.h"
#include "pages/VlmUtilitaireHttpLiveEdu.h"

MK_DEFINIR_CLASSE(TListeUtilitaires, TObject, nullptr)

template <class TUtilitaire>
TUtilitaire* TListeUtilitaires::Ajouter(TUtilitaire* AUtilitaire) {
  FUtilitaires.emplace_back(static_cast<IConteneurHttp*>(AUtilitaire));
  return AUtilitaire;
}

TListeUtilitaires::TListeUtilitaires(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                                     TGestionnaireFichiersPubliesRurovEra* AGestionnaireFichiersPublies) {
  // In the order the builders depend on one another.
  FUtilitaireDivers = Ajouter(new TUtilitaireDivers(ABaseXiVlm, AXmlDonnee, AGestionnaireFichiersPublies));
  FUtilitaireCahierDeTextes = Ajouter(new TUtilitaireHttpCahierDeTextes(ABaseXiVlm, AXmlDonnee, FUtilitaireDivers));
  FUtilitaireEmploiDuTemps = Ajouter(
      new TUtilitaireHttpEmploiDuTemps(ABaseXiVlm, AXmlDonnee, FUtilitaireCahierDeTextes, FUtilitaireDivers));
  FUtilitaireListePeriodesNotation =
      Ajouter(new TUtilitaireHttpListePeriodesNotation(ABaseXiVlm, AXmlDonnee, FUtilitaireDivers));
  FUtilitaireListe = Ajouter(new TUtilitaireHttpListe(ABaseXiVlm, AXmlDonnee, FUtilitaireDivers));
  FUtilitaireListeDeProfesseur = Ajouter(
      new TUtilitaireListeDeProfesseur(ABaseXiVlm, AXmlDonnee, FUtilitaireListe, FUtilitaireListePeriodesNotation));
  FUtilitaireListeDEleve = Ajouter(new TUtilitaireHttpListeDEleve(ABaseXiVlm, AXmlDonnee, FUtilitaireDivers));
  FUtilitaireListeServices = Ajouter(new TUtilitaireHttpListeServices(ABaseXiVlm, AXmlDonnee, FUtilitaireDivers));
  FUtilitaireBulletinEtReleve = Ajouter(
      new TUtilitaireHttpBulletinEtReleve(ABaseXiVlm, AXmlDonnee, FUtilitaireListeServices, FUtilitaireDivers));
  FUtilitaireAbsence = Ajouter(new TUtilitaireHttpAbsence(ABaseXiVlm, AXmlDonnee, FUtilitaireDivers));
  FUtilitaireLiveEdu = Ajouter(new TUtilitaireHttpLiveEdu(ABaseXiVlm, AXmlDonnee));
  FUtilitaireCompetences = Ajouter(new TUtilitaireHttpCompetences(ABaseXiVlm, AXmlDonnee));
}

// The builders are released last created first: a later builder may hold an
// earlier one.
TListeUtilitaires::~TListeUtilitaires() {
  while (!FUtilitaires.empty()) FUtilitaires.pop_back();
}

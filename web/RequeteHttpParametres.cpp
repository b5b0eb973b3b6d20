#include "web/RequeteHttpParametres.h"

#include <array>
#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/DictionnaireExtensions.h"
#include "http/ServicesApplicationServeurHttp.h"
#include "queries/RequetesVisu_PublicationSurInternet.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "queries/Requetes_EtablissementBase.h"
#include "shell/CustomJournal.h"
#include "shell/OptionsProduits.h"
#include "tables/communication/InfosLiveEdu.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"
#include "tables/settings/ParametresTrv_Notation.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "web/HttpRessource.h"
#include "web/InstallClientRiche.h"
#include "web/PublicationEspaces.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmUtilitairesRequetesHttp.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlUtilitaireVlm.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpParametres, TConteneurHttp, nullptr)

namespace {

constexpr uint32_t cDernierGenreEspace = 13;
// The holidays of 52 weeks from the year's first Monday.
constexpr int cNombreJoursFeries = 364;

// The Monday that opens the year's first grid week (its first day, or the
// Monday after it for a grid week that starts on another day).
TDateTime PremierLundi(const TParametresAnnee& AAnnee) {
  const TDateTime premierJour = AAnnee.GetPremiereDateGrille();
  constexpr int cLundi = 2;
  return premierJour + (cLundi - DayOfWeek(premierJour) + 7) % 7;
}

// The settings entry (AIdentPere, ANom, AIndice) read into AEntree; nil when
// the publication settings have none.
const TypePublicationSurInternet* LireEntree(TXiPublicationSurInternet* AXi, uint32_t AIdentPere, const Chaine& ANom,
                                             uint32_t AIndice, TypePublicationSurInternet& AEntree) {
  if (AXi == nullptr) return nullptr;
  const uint32_t numero = AXi->NumeroNoeud(AIdentPere, ANom, AIndice);
  return numero != 0 && AXi->TryLireArticle(numero, AEntree) ? &AEntree : nullptr;
}

bool EspacePublie(TypeGenreEspace AGenreEspace) {
  const IPtr<IGestionPublicationServeurHttp> publication = GetExtensionTypee<IGestionPublicationServeurHttp>();
  return publication && publication->EspacePublie(AGenreEspace);
}

}  // namespace

TRequeteHttpParametres::TRequeteHttpParametres(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee)
    : TConteneurHttp(ABaseXiVlm, AXmlDonnee) {}

TypeGenreEspace TRequeteHttpParametres::LireEspace(const IXMLNode& ARequete) {
  const TXmlUtilitaireProduit utilitaire;
  uint32_t genre = 0;
  if (!utilitaire.GetGenre(genre, ARequete, u"Espace") || genre > cDernierGenreEspace) return Espace_Commun;
  return static_cast<TypeGenreEspace>(genre);
}

Chaine TRequeteHttpParametres::NomEspace(TypeGenreEspace AGenreEspace) const {
  return FBaseXiVlm->RequetesVisuPublicationSurInternet()->LibelleEspace(EspaceMobileToEspace(AGenreEspace));
}

void TRequeteHttpParametres::Traiter(const IXMLNode& AReponse, const IXMLNode& ARequete,
                                     TypeGenreEspace& AGenreEspace) {
  TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  if (GOptionsApplicationServeurHttp.Debug) utilitaire.CreerBoolean(AReponse, u"AvecDebug", true);
  utilitaire.CreerCardinal(AReponse, u"FenetreDebug", GOptionsApplicationServeurHttp.FenetreDebug);
  AGenreEspace = LireEspace(ARequete);
  if (EstUnEspaceMobile(AGenreEspace))
    AjouterEspaceMobile(AReponse, AGenreEspace);
  else
    AjouterEspace(AReponse, AGenreEspace);
  TXiPublicationSurInternet* publication = FBaseXiVlm->XiPublicationSurInternet();
  if (const uint32_t onglets = publication->IdentCategorie(0, u"Onglets", 0))
    FXmlDonnee->FPublicationSurInternet->AjouterParametres(AReponse, onglets, true, true);
  AjouterGeneral(AReponse, AGenreEspace);
  if (TCustomJournal* journal = TCustomJournal::GetJournalParNom(u"AccesEspace")) journal->EcrireSiActif(u"Paramètres");
}

void TRequeteHttpParametres::AjouterEspaceMobile(const IXMLNode& AReponse, TypeGenreEspace AGenreEspace) const {
  TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  utilitaire.CreerString(AReponse, u"Nom", NomEspace(AGenreEspace));
  TXiPublicationSurInternet* publication = FBaseXiVlm->XiPublicationSurInternet();
  TypePublicationSurInternet mobile;
  if (!LireEntree(publication, 0, u"Espace", AGenreEspace, mobile)) return;
  const IXMLNode noeud = utilitaire.CreerNoeud(AReponse, mobile.Nom, static_cast<int32_t>(mobile.Indice), u"");
  // The theme is the desktop space's.
  TypePublicationSurInternet bureau, theme;
  if (LireEntree(publication, 0, u"Espace", EspaceMobileToEspace(AGenreEspace), bureau) &&
      LireEntree(publication, bureau.Ident, u"Theme", 0, theme))
    utilitaire.CreerVariable(noeud, theme.Nom, theme.TypeVariable, theme.Valeur);
}

void TRequeteHttpParametres::AjouterEspace(const IXMLNode& AReponse, TypeGenreEspace AGenreEspace) const {
  TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  bool avecMobile = false;
  if (AGenreEspace == Espace_Professeur || AGenreEspace == Espace_Parent || AGenreEspace == Espace_Eleve)
    avecMobile = EspacePublie(TTypeGenreEspace::EspaceToEspaceMobile(AGenreEspace));
  utilitaire.CreerBoolean(AReponse, u"AvecEspaceMobile", avecMobile);
  utilitaire.CreerString(AReponse, u"Nom", NomEspace(AGenreEspace));
  const uint32_t espace = FBaseXiVlm->XiPublicationSurInternet()->IdentCategorie(0, u"Espace", AGenreEspace);
  if (espace == 0) return;
  // The teachers' and staff clients read their settings at the root.
  const bool aLaRacine = AGenreEspace == Espace_Professeur || AGenreEspace == Espace_Etablissement;
  FXmlDonnee->FPublicationSurInternet->AjouterParametres(AReponse, espace, !aLaRacine, true);
}

void TRequeteHttpParametres::AjouterGeneral(const IXMLNode& AReponse, TypeGenreEspace AGenreEspace) const {
  TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const IXMLNode general = utilitaire.CreerNoeud(AReponse, u"General", -1, u"");
  if (AGenreEspace == Espace_Professeur || AGenreEspace == Espace_Etablissement)
    utilitaire.CreerString(general, u"UrlInstallClient", NomFichierInstallClientRiche());
  if (AGenreEspace == Espace_Professeur)
    utilitaire.CreerString(general, u"UrlManuelEnseignant", THttpRessource::UrlDocumentationCarnetDeNotes());
  utilitaire.CreerBoolean(general, u"AvecChoixConnexion", AGenreEspace == Espace_Professeur);
  Chaine etablissement;
  FBaseXiVlm->RequetesEtablissementBase()->NomEtablissementPrincipal(etablissement);
  utilitaire.CreerString(general, u"NomEtablissement", etablissement);
  utilitaire.CreerBoolean(general, u"ConserverNumerosCalendaires",
                          FBaseXiVlm->ParametresConfiguration()->GetSemainesCalendaires());
  const TParametresAnnee& annee = *FBaseXiVlm->ParametresAnnee();
  utilitaire.CreerString(general, u"AnneeScolaire", annee.GetAnneeScolaire());
  utilitaire.CreerDateTime(general, u"PremierLundi", PremierLundi(annee), true);
  utilitaire.CreerDateTime(general, u"PremiereDate", annee.GetPremiereDate(), true);
  utilitaire.CreerDateTime(general, u"DerniereDate", annee.GetDerniereDate(), true);
  AjouterGrille(general);
  utilitaire.CreerNote(general, u"BaremeNotation", FBaseXiVlm->RequetesCalculMoyenne()->BaremeParDefaut());
  const TParametresNotation& notation = *FBaseXiVlm->ParametresNotation();
  utilitaire.CreerBoolean(general, u"AfficherAbbreviationNiveauDAcquisition",
                          notation.GetAfficherAbbreviationNiveauDAcquisition());
  FXmlDonnee->FPilierDeCompetence->CreerNoeud(general, u"B2I", FBaseXiVlm->XiPilierDeCompetence()->GetPilierINFCOM(),
                                              -1, u"", false, true);
  utilitaire.CreerBoolean(general, u"AvecEvaluationHistorique",
                          TXi::NbArticles(FBaseXiVlm->XiEvaluationHistorique()) > 0);
  const IPtr<IInfosLiveEdu> liveEdu = GetExtensionTypee<IInfosLiveEdu>();
  utilitaire.CreerBoolean(general, u"AvecLiveEdu", liveEdu && bool(liveEdu->GetInfos().Actif));
  utilitaire.CreerBoolean(general, u"AvecRecuperationInfosConnexion",
                          GOptionsApplicationServeurHttp.ActiverRecuperationInfosConnexion);
  utilitaire.CreerString(general, u"Police", u"arial,helvetica,sans-serif");
  utilitaire.CreerCardinal(general, u"TaillePolice", 11);
  for (const uint32_t taille : notation.GetTailleMaxAppreciation())
    utilitaire.CreerCardinal(general, u"TailleMaxAppreciation", taille);
  AjouterHeures(general);
  AjouterPeriodes(general);
  PublicationEspaces::AjouterVersion(general);
}

void TRequeteHttpParametres::AjouterGrille(const IXMLNode& AGeneral) const {
  TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const TParametresGrille& grille = *FBaseXiVlm->ParametresGrille();
  utilitaire.CreerCardinal(AGeneral, u"PlacesParJour", grille.GetPlacesParJour());
  utilitaire.CreerCardinal(AGeneral, u"PlacesParHeure", grille.GetPlacesParSequence());
  utilitaire.CreerCardinal(AGeneral, u"PlaceDemiJourneeAbsence", grille.GetPlaceDemiJourneeAbsence());
  utilitaire.CreerBoolean(AGeneral, u"AvecHeuresPleinesApresMidi", grille.GetAvecHeuresPleinesApresMidi());
  // Monday first, whatever the grid's first day of the week.
  std::array<Boolean, 7> ouverts{};
  std::array<std::array<Boolean, 7>, 2> demiJournees{};
  for (int32_t jour = 0; jour < 7; ++jour) {
    const int32_t rang = grille.GetRangJourDansSemaine(jour == 6 ? 1 : jour + 2);
    ouverts[jour] = grille.GetJoursOuvres()[rang];
    if (!ouverts[jour]) continue;
    const int32_t position = grille.GetNombreJoursOuvres(rang);
    for (int demi = 0; demi < 2; ++demi) demiJournees[demi][jour] = !grille.GetJoursLibres()[demi][position];
  }
  utilitaire.CreerChampsDeBits(AGeneral, u"JoursOuvres", ouverts);
  utilitaire.CreerChampsDeBits(AGeneral, u"DemiJourneesOuvrees", demiJournees[0]);
  utilitaire.CreerChampsDeBits(AGeneral, u"DemiJourneesOuvrees", demiJournees[1]);
  std::vector<Boolean> feries(cNombreJoursFeries);
  const TDateTime premierLundi = PremierLundi(*FBaseXiVlm->ParametresAnnee());
  TXiJourFerie& joursFeries = *FBaseXiVlm->XiJourFerie();
  for (int jour = 0; jour < cNombreJoursFeries; ++jour) feries[jour] = joursFeries.EstJourFerie(premierLundi + jour);
  utilitaire.CreerChampsDeBits(AGeneral, u"JoursFeries", feries);
}

void TRequeteHttpParametres::AjouterHeures(const IXMLNode& AGeneral) const {
  TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const TParametresLibelle& libelles = *FBaseXiVlm->ParametresLibelle();
  utilitaire.CreerDateTime(AGeneral, u"PremiereHeure", libelles.GetHoraire(H_Debut, 0), true);
  const IXMLNode heures = utilitaire.CreerNoeud(AGeneral, u"ListeHeures", -1, u"");
  const uint32_t places = FBaseXiVlm->ParametresGrille()->GetPlacesParJour();
  for (uint32_t place = 0; place <= places; ++place) {
    const IXMLNode heure =
        utilitaire.CreerNoeud(heures, u"Heure", static_cast<int32_t>(place), libelles.GetLibelleHoraire(place));
    // After the last place, the end label of the last place.
    const bool affichee = place < places ? libelles.GetAfficherHeureLibelleHoraire(H_Debut, place, TypeSortie::Ecran)
                                         : libelles.GetAfficherHeureLibelleHoraire(H_Fin, place - 1, TypeSortie::Ecran);
    utilitaire.SetActif(heure, u"", affichee);
  }
}

void TRequeteHttpParametres::AjouterPeriodes(const IXMLNode& AGeneral) const {
  TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const IXMLNode liste = utilitaire.CreerNoeud(AGeneral, u"ListePeriodes", -1, u"");
  TXiPeriodeNotation& periodes = *FBaseXiVlm->XiPeriodeNotation();
  TDynArray<uint32_t> numeros;
  periodes.GetNumerosArticles(numeros);
  for (const uint32_t numero : numeros) {
    const IXMLNode periode = FXmlDonnee->FPeriodeNotation->CreerNoeud(
        liste, u"Periode", numero, static_cast<int32_t>(periodes.GenreNotationDePeriode(numero)), u"", false, true);
    utilitaire.CreerCardinal(periode, u"PeriodeDeNotation",
                             static_cast<uint32_t>(periodes.GenrePeriodePredefinie(numero)));
  }
}

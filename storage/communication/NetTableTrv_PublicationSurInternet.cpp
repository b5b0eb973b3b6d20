#include "storage/communication/NetTableTrv_PublicationSurInternet.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/I_InformationApplication.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/ErreursClasses.h"
#include "shell/GestionnaireTraductionHttp.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/common/Type_InformationBase.h"

MK_COPIES_STOCKEES(TypeNetPublicationSurInternet, TypePublicationSurInternet);

namespace {

// The kinds of value a stored byte may name (TypeHttpCategorie .. TypeHttpHtml).
constexpr uint8_t kNetTableTrvPsiNombreTypesVariable = static_cast<uint8_t>(TypeHttpHtml) + 1;
// The options tab: its content is never published by the parent-tab pass.
constexpr uint32_t kNetTableTrvPsiOngletOptions = static_cast<uint32_t>(Onglet_General_Options_Generales);
// A set value is written over this many elements.
constexpr int32_t kNetTableTrvPsiElementsEnsemble = 80;

// ---- Value texts in the web protocol's notation
Chaine NetTableTrvPsiBooleen(bool AValeur) { return AValeur ? u"true" : u"false"; }

Chaine NetTableTrvPsiHexa2(uint32_t AOctet) {
  static constexpr char16_t kChiffres[] = u"0123456789ABCDEF";
  return Chaine{kChiffres[(AOctet >> 4) & 0xF], kChiffres[AOctet & 0xF]};
}

// A colour value holds red in its lowest byte: "#RRGGBB".
Chaine NetTableTrvPsiCouleur(uint32_t ACouleur) {
  return u"#" + NetTableTrvPsiHexa2(ACouleur) + NetTableTrvPsiHexa2(ACouleur >> 8) +
         NetTableTrvPsiHexa2(ACouleur >> 16);
}

Chaine NetTableTrvPsiAlignement(uint8_t AAlignement) {
  switch (AAlignement) {
    case 0:
      return u"taLeftJustify";
    case 1:
      return u"taRightJustify";
    default:
      return u"taCenter";
  }
}

// Bit 0 bold, 1 italic, 2 underline, 3 strike-out.
Chaine NetTableTrvPsiStyles(uint8_t AStyles) {
  Chaine texte;
  if ((AStyles & 1) != 0) texte += u"fsBold";
  if ((AStyles & 2) != 0) texte += u"fsItalic";
  if ((AStyles & 4) != 0) texte += u"fsUnderline";
  if ((AStyles & 8) != 0) texte += u"fsStrikeOut";
  return texte;
}

Chaine NetTableTrvPsiDeuxChiffres(int AValeur) {
  return Chaine{static_cast<char16_t>(u'0' + (AValeur / 10) % 10), static_cast<char16_t>(u'0' + AValeur % 10)};
}

// "dd/mm/yyyy", then " hh:nn:ss" when the time of day is not 0.
Chaine NetTableTrvPsiDate(TDateTime ADate) {
  int annee = 0, mois = 0, jour = 0;
  DecodeDate(ADate, annee, mois, jour);
  Chaine anneeTexte = IntToStr(annee);
  while (anneeTexte.size() < 4) anneeTexte.insert(anneeTexte.begin(), u'0');
  Chaine texte = NetTableTrvPsiDeuxChiffres(jour) + u"/" + NetTableTrvPsiDeuxChiffres(mois) + u"/" + anneeTexte;
  int heures = 0, minutes = 0, secondes = 0, millisecondes = 0;
  DecodeTime(ADate, heures, minutes, secondes, millisecondes);
  if (heures + minutes + secondes != 0)
    texte += u" " + NetTableTrvPsiDeuxChiffres(heures) + u":" + NetTableTrvPsiDeuxChiffres(minutes) + u":" +
             NetTableTrvPsiDeuxChiffres(secondes);
  return texte;
}

// One tab of a space: its kind, rank and published flag; its sub-tabs.
struct TNetTableTrvPsiSousOnglet {
  TypeGenreOngletInternet Genre;
  uint32_t Rang;
  bool Publie;
};
struct TNetTableTrvPsiOnglet {
  TypeGenreOngletInternet Genre;
  uint32_t Rang;
  bool Publie;
  std::vector<TNetTableTrvPsiSousOnglet> SousOnglets;
};

// A tab whose sub-tabs all share its published flag.
TNetTableTrvPsiOnglet NetTableTrvPsiOnglet(TypeGenreOngletInternet AGenre, uint32_t ARang, bool APublie,
                                           std::initializer_list<std::pair<TypeGenreOngletInternet, uint32_t>> AS) {
  TNetTableTrvPsiOnglet onglet{AGenre, ARang, APublie, {}};
  for (const auto& s : AS) onglet.SousOnglets.push_back({s.first, s.second, APublie});
  return onglet;
}

}  // namespace

// ---- Current format

MK_DEFINIR_CLASSE(TNetPublicationSurInternet, TNetXiTrv, nullptr)

void TNetPublicationSurInternet::ConvertirDepuisNet(const TypeNetPublicationSurInternet& ANet,
                                                    TypePublicationSurInternet& AArticle, IPtr<IResultat>& AErreur,
                                                    uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.TypeVariable = static_cast<TypeHttpVariable>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(ANet.TypeVariable & 0xFF),
                               kNetTableTrvPsiNombreTypesVariable, u"TypeVariable"));
}

void TNetPublicationSurInternet::ConvertirVersNet(const TypePublicationSurInternet& AArticle,
                                                  TypeNetPublicationSurInternet& ANet, IPtr<IResultat>& AErreur,
                                                  uint32_t, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  CopierChampsVersNet(AArticle, ANet);
  ANet.TypeVariable = static_cast<uint32_t>(AArticle.TypeVariable);
}

// ---- Grades product below 11

MK_DEFINIR_CLASSE(TNetPublicationSurInternetVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetPublicationSurInternetVLMAvant11_0_0::ConvertirDepuisNet(
    const TypeNetPublicationSurInternetVLMAvant11_0_0& ANet, TypePublicationSurInternet& AArticle,
    IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  if (NetCommandeDeGenre(AGenre) == TypeNetCommande::S) return;
  const TypeChaineCourte30Ansi nom = ANet.Nom;
  const TypeChaineCourte80Ansi valeur = ANet.Valeur;
  const TypeChaineCourte80Ansi valeurParDefaut = ANet.ValeurParDefaut;
  AArticle.Ident = ANet.Ident;
  AArticle.IdentPere = ANet.IdentPere;
  AArticle.Nom = nom.EnChaine();
  AArticle.Indice = ANet.Indice;
  AArticle.TypeVariable = static_cast<TypeHttpVariable>(
      ValeurEnumerationStockee(this, AErreur, ANet.TypeVariable, kNetTableTrvPsiNombreTypesVariable, u"TypeVariable"));
  AArticle.Valeur = valeur.EnChaine();
  AArticle.ValeurParDefaut = valeurParDefaut.EnChaine();
  AArticle.ValeurModifie = ANet.ValeurModifie;
  AArticle.Rang = ANet.Rang;
  AArticle.RangParDefaut = ANet.RangParDefaut;
  AArticle.RangModifie = ANet.RangModifie;
  AArticle.Publie = ANet.Publie;
  AArticle.PublieParDefaut = ANet.PublieParDefaut;
  AArticle.PublieModifie = ANet.PublieModifie;
}

// ---- Default settings tree

MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxPublicationSurInternet, TGestionnaireArticlesInitiauxTarvik, nullptr)

void TGestionnaireArticlesInitiauxPublicationSurInternet::InitialiserArticlesPredefinis(bool AServeur) {
  // Rows received from the main server are its own: nothing is changed.
  if (AServeur) return;
  TXiPublicationSurInternet* table = GetBaseXiTrv()->XiPublicationSurInternet();
  if (table == nullptr) return;
  FNumerosConserves.Vider();
  try {
    ServiceTrv_PublicationSurInternet::ServicePublicationSurInternet(GetBaseXiTrv()->Services(), FService);
  } catch (...) {
    // A manager never raises: without the settings service nothing can be
    // brought in line, and nothing may be deleted either.
    FService.reset();
    return;
  }
  AssurerArbreParDefaut();
  PublierOngletsParents();
  TDynArray<uint32_t> numeros;
  table->GetNumerosArticles(numeros);
  for (int32_t i = numeros.Length() - 1; i >= 0; --i) {
    if (FNumerosConserves.Contient(numeros[i])) continue;
    try {
      FService->Supprimer(numeros[i]);
    } catch (...) {
      // A row that cannot be deleted stays; the pass goes on.
    }
  }
  FService.reset();
}

uint32_t TGestionnaireArticlesInitiauxPublicationSurInternet::AssurerNoeud(uint32_t AIdentPere, const Chaine& ANom,
                                                                           uint32_t AIndice,
                                                                           TypeHttpVariable ATypeVariable,
                                                                           const Chaine& AValeur, uint32_t ARang,
                                                                           bool APublie) {
  TXiPublicationSurInternet* table = GetBaseXiTrv()->XiPublicationSurInternet();
  if (table == nullptr || !FService) return 0;
  const uint32_t numero = table->NumeroNoeud(AIdentPere, ANom, AIndice);
  if (numero != 0) {
    TypePublicationSurInternet noeud;
    table->LireArticle(numero, noeud);
    // A node of another kind is not reused: it goes with the rows that are
    // not kept, and a node of the right kind is asked for below.
    if (noeud.TypeVariable == ATypeVariable) {
      FNumerosConserves.Ajouter(numero);
      try {
        if (!noeud.ValeurModifie) FService->ModifierValeur(numero, AValeur, false);
      } catch (...) {
        // The row keeps its value.
      }
      try {
        if (!noeud.RangModifie) FService->ModifierRang(numero, ARang, false);
      } catch (...) {
        // The row keeps its rank.
      }
      try {
        if (!noeud.PublieModifie) FService->ModifierPublie(numero, APublie, false);
      } catch (...) {
        // The row keeps its published flag.
      }
      return noeud.Ident;
    }
  }
  uint32_t cree = 0;
  try {
    FService->Creer(AIdentPere, ANom, AIndice, ATypeVariable, AValeur, ARang, APublie, cree);
  } catch (...) {
    // Refused: the node's children go under the ident 0.
    return 0;
  }
  if (cree == 0 || !table->ArticleExiste(cree)) return 0;
  FNumerosConserves.Ajouter(cree);
  TypePublicationSurInternet noeud;
  table->LireArticle(cree, noeud);
  return noeud.Ident;
}

Chaine TGestionnaireArticlesInitiauxPublicationSurInternet::JoursActifsParDefaut() {
  Chaine texte(kNetTableTrvPsiElementsEnsemble, u'0');
  const TParametresGrille* grille = GetBaseXiTrv()->ParametresGrille();
  if (grille == nullptr) return texte;
  for (int32_t i = 0; i < 7; ++i) {
    // Element 0 is Monday; week days count from 1 = Sunday.
    const int32_t jour = i == 6 ? 1 : i + 2;
    const int32_t rang = grille->GetRangJourDansSemaine(jour);
    // A grid whose first day was never set has no rank for the day.
    if (rang >= 0 && rang < 7 && grille->GetJoursOuvres()[static_cast<size_t>(rang)])
      texte[static_cast<size_t>(i)] = u'1';
  }
  return texte;
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::AssurerArbreParDefaut() {
  const uint32_t divers = AssurerNoeud(0, u"Divers", 0, TypeHttpCategorie, Chaine(), 0, true);
  const uint32_t envoi = AssurerNoeud(divers, u"EnvoiEmail", 0, TypeHttpCategorie, Chaine(), 0, true);
  AssurerNoeud(envoi, u"Webmaster", 0, TypeHttpString, Chaine(), 0, true);
  AssurerNoeud(envoi, u"Secretariat", 0, TypeHttpString, Chaine(), 0, true);
  AssurerOnglets();
  AssurerEspaces();
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::AssurerOnglets() {
  const auto onglet = [this](uint32_t APere, TypeGenreOngletInternet AGenre) {
    return AssurerNoeud(APere, u"Onglet", static_cast<uint32_t>(AGenre) % 128, TypeHttpCategorie, Chaine(), 0, true);
  };
  const auto booleen = [this](uint32_t APere, const Chaine& ANom, uint32_t AIndice, bool AValeur, bool APublie) {
    AssurerNoeud(APere, ANom, AIndice, TypeHttpBoolean, NetTableTrvPsiBooleen(AValeur), 0, APublie);
  };
  const uint32_t onglets = AssurerNoeud(0, u"Onglets", 0, TypeHttpCategorie, Chaine(), 0, true);

  const uint32_t orientation = onglet(onglets, Onglet_Saisie_Orientation);
  AssurerNoeud(orientation, u"LibelleBouton", 0, TypeHttpString, u"Information", 0, true);

  // The five fonts of the news tab: size, colour, alignment, styles.
  struct TPolice {
    uint32_t Taille;
    uint32_t Couleur;
    uint8_t Alignement;
    uint8_t Styles;
  };
  static constexpr TPolice kPolices[] = {
      {14, 0x000000, 0, 5}, {10, 0x000000, 0, 0}, {8, 0x000000, 1, 2}, {12, 0xFF0000, 0, 4}, {10, 0xFF0000, 0, 0}};
  const uint32_t actualites = onglet(onglets, Onglet_Actualites);
  for (uint32_t i = 0; i < 5; ++i) {
    const uint32_t police = AssurerNoeud(actualites, u"Police", i, TypeHttpCategorie, Chaine(), 0, true);
    AssurerNoeud(police, u"Nom", 0, TypeHttpString, u"arial", 0, true);
    AssurerNoeud(police, u"Taille", 0, TypeHttpCardinal, UIntToStr(kPolices[i].Taille), 0, true);
    AssurerNoeud(police, u"Couleur", 0, TypeHttpColor, NetTableTrvPsiCouleur(kPolices[i].Couleur), 0, true);
    AssurerNoeud(police, u"Alignement", 0, TypeHttpAlignment, NetTableTrvPsiAlignement(kPolices[i].Alignement), 0,
                 true);
    AssurerNoeud(police, u"Style", 0, TypeHttpFontStyles, NetTableTrvPsiStyles(kPolices[i].Styles), 0, true);
  }

  const uint32_t menus = onglet(onglets, Onglet_Menus);
  booleen(menus, u"AvecRepas", 0, true, false);
  booleen(menus, u"AvecRepas", 1, false, false);
  AssurerNoeud(menus, u"JoursActif", 0, TypeHttpEnsemble, JoursActifsParDefaut(), 0, false);
  AssurerNoeud(menus, u"JoursActif", 1, TypeHttpEnsemble, JoursActifsParDefaut(), 0, false);

  const uint32_t absences = onglet(onglets, Onglet_Absences);
  for (const char16_t* nom : {u"PublierAbsences", u"PublierRetards", u"PublierRepasNonPris", u"PublierExclusions",
                              u"PublierHeuresManquees"})
    booleen(absences, nom, 0, true, false);

  const uint32_t remplacements = onglet(onglets, Onglet_Remplacements);
  booleen(remplacements, u"PublierAffichage", 0, true, true);
  booleen(remplacements, u"PublierAffichage", 1, true, true);
  booleen(remplacements, u"AfficherNonRemplace", 0, true, false);
  booleen(remplacements, u"AfficherNonRemplace", 1, true, false);

  const uint32_t emploiDuTemps = onglet(onglets, Onglet_EmploiDuTemps);
  booleen(emploiDuTemps, u"PublierCahierDeTextes", 0, false, false);
  booleen(emploiDuTemps, u"PublierICAL", 0, false, true);

  const uint32_t graphique = onglet(onglets, Onglet_GraphiqueResultat);
  booleen(graphique, u"Graphe", 0, true, false);
  booleen(graphique, u"Graphe", 3, true, false);
  booleen(graphique, u"PublierMoyGeneraleEleve", 0, false, false);
  booleen(graphique, u"PublierMoyGeneraleClasse", 0, false, false);

  const uint32_t brevet = onglet(onglets, Onglet_FicheBrevet);
  booleen(brevet, u"PublierLPC", 0, false, false);
  const TParametresAnnee* annee = GetBaseXiTrv()->ParametresAnnee();
  AssurerNoeud(brevet, u"DatePublicationHDA", 0, TypeHttpDateTime,
               NetTableTrvPsiDate(annee != nullptr ? annee->GetDerniereDate() : 0), 0, false);

  const uint32_t infosPerso = onglet(onglets, Onglet_InfosPerso);
  booleen(infosPerso, u"AutoriserSaisieCoordonnees", 0, true, false);
  booleen(infosPerso, u"AutoriserSaisieAutorisations", 0, true, false);
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::AssurerEspaces() {
  const auto categorie = [this](uint32_t APere, const Chaine& ANom, uint32_t AIndice, uint32_t ARang, bool APublie) {
    return AssurerNoeud(APere, ANom, AIndice, TypeHttpCategorie, Chaine(), ARang, APublie);
  };
  const auto jamaisPublie = [this](uint32_t APere) {
    AssurerNoeud(APere, u"OngletJamaisPublie", 0, TypeHttpBoolean, NetTableTrvPsiBooleen(true), 0, true);
  };
  // A space: its category, "Theme", its "Onglet" category and the tabs;
  // the ident of the "Onglet" category.
  const auto espace = [&](TypeGenreEspace AGenre, bool APublie, uint32_t ATheme,
                          const std::vector<TNetTableTrvPsiOnglet>& AOnglets) {
    const uint32_t noeud = categorie(0, u"Espace", static_cast<uint32_t>(AGenre), 0, APublie);
    AssurerNoeud(noeud, u"Theme", 0, TypeHttpCardinal, UIntToStr(ATheme), 0, true);
    const uint32_t racine = categorie(noeud, u"Onglet", 0, 0, true);
    for (const TNetTableTrvPsiOnglet& o : AOnglets) {
      const uint32_t onglet = categorie(racine, u"Onglet", static_cast<uint32_t>(o.Genre) % 128, o.Rang, o.Publie);
      for (const TNetTableTrvPsiSousOnglet& s : o.SousOnglets)
        categorie(onglet, u"Onglet", static_cast<uint32_t>(s.Genre) % 128, s.Rang, s.Publie);
    }
    return racine;
  };
  const auto options = [&](uint32_t ARacine, uint32_t ARang) {
    return categorie(ARacine, u"Onglet", kNetTableTrvPsiOngletOptions, ARang, false);
  };
  // The options tab of the parents', pupils' and companies' spaces.
  const auto optionsEnvoiEmail = [&](uint32_t ARacine, uint32_t ARang) {
    const uint32_t o = options(ARacine, ARang);
    jamaisPublie(o);
    jamaisPublie(categorie(o, u"Onglet", Onglet_Envoi_Email_Etablissement, 0, false));
  };

  categorie(0, u"Espace", Espace_Commun, 0, true);

  uint32_t racine = espace(
      Espace_Professeur, true, 9,
      {NetTableTrvPsiOnglet(Onglet_General_CahierDeTextes, 1, true,
                            {{Onglet_Saisie_CahierDeTextes, 0},
                             {Onglet_CahierDeTexte_Progression, 1},
                             {Onglet_Affectation_Progression, 2},
                             {Onglet_CahierDeTextesClasse, 3},
                             {Onglet_CahierDeTexte, 4}}),
       NetTableTrvPsiOnglet(Onglet_General_Notes, 2, true,
                            {{Onglet_Saisie_Notes, 0}, {Onglet_Releve, 1}, {Onglet_Saisie_AppreciationsReleve, 2}}),
       NetTableTrvPsiOnglet(Onglet_General_Competences, 3, true,
                            {{Onglet_Evaluation, 0},
                             {Onglet_ListeEvaluation, 1},
                             {Onglet_ListeEvaluationHistorique, 2},
                             {Onglet_Competences_Releve, 3},
                             {Onglet_Competences_Grille, 4},
                             {Onglet_B2I_ParPilier, 5},
                             {Onglet_B2I_ParEleve, 6}}),
       NetTableTrvPsiOnglet(
           Onglet_General_Bulletins, 4, true,
           {{Onglet_Saisie_AppreciationsBulletin, 0}, {Onglet_Saisie_AppreciationsGenerales, 1}, {Onglet_Bulletin, 2}}),
       NetTableTrvPsiOnglet(Onglet_General_Brevet, 5, true,
                            {{Onglet_FicheBrevet, 0}, {Onglet_Saisie_AppreciationsBrevet_ParDiscipline, 1}}),
       NetTableTrvPsiOnglet(Onglet_General_Resultats, 6, true,
                            {{Onglet_FicheScolaire, 0}, {Onglet_SuiviPluriannuel, 1}, {Onglet_ResultatClasses, 2}}),
       NetTableTrvPsiOnglet(Onglet_General_DansLaClasse, 7, true, {{Onglet_Saisie_Absences, 0}, {Onglet_Dossier, 2}}),
       NetTableTrvPsiOnglet(Onglet_General_EmploiDuTemps, 8, true,
                            {{Onglet_EmploiDuTemps, 0}, {Onglet_EmploiDuTempsClasse, 1}}),
       NetTableTrvPsiOnglet(Onglet_General_Stage, 9, true, {{Onglet_Saisie_AppreciationDeFinDeStage, 0}}),
       NetTableTrvPsiOnglet(Onglet_General_VieEtablissement, 10, true,
                            {{Onglet_Actualites, 1}, {Onglet_Agenda, 2}, {Onglet_Menus, 3}, {Onglet_Vacances, 4}}),
       NetTableTrvPsiOnglet(Onglet_General_MesDonnees, 11, true, {{Onglet_Compte, 0}, {Onglet_InfosPerso, 1}})});
  {
    const uint32_t o = options(racine, 12);
    jamaisPublie(o);
    const uint32_t client = categorie(o, u"Onglet", Onglet_Telecharger_Viramel_Client, 0, false);
    jamaisPublie(client);
    AssurerNoeud(client, u"AdresseServeur", 0, TypeHttpString, Chaine(), 0, true);
    AssurerNoeud(client, u"PortTCP", 0, TypeHttpString, Chaine(), 0, true);
  }

  racine = espace(
      Espace_Parent, true, 5,
      {NetTableTrvPsiOnglet(Onglet_General_VieEtablissement, 1, true,
                            {{Onglet_Actualites, 0}, {Onglet_Agenda, 1}, {Onglet_Menus, 2}, {Onglet_Vacances, 3}}),
       NetTableTrvPsiOnglet(Onglet_General_EquipePedagogique, 2, false,
                            {{Onglet_EquipePedagogique, 0}, {Onglet_ListePersonnelEtablissement, 1}}),
       NetTableTrvPsiOnglet(Onglet_General_Resultats, 3, false,
                            {{Onglet_Releve, 0},
                             {Onglet_Bulletin, 1},
                             {Onglet_Competences_Releve, 2},
                             {Onglet_FicheBrevet, 3},
                             {Onglet_GraphiqueResultat, 4},
                             {Onglet_ConseilDeClasse, 5},
                             {Onglet_SuiviPluriannuel, 6}}),
       NetTableTrvPsiOnglet(Onglet_General_VieScolaire, 4, false,
                            {{Onglet_EmploiDuTemps, 0},
                             {Onglet_CahierDeTexte, 1},
                             {Onglet_Absences, 2},
                             {Onglet_Remplacements, 3},
                             {Onglet_Dossier, 4}}),
       NetTableTrvPsiOnglet(Onglet_General_Orientations, 5, false,
                            {{Onglet_Orientation, 0}, {Onglet_Saisie_Orientation, 1}}),
       NetTableTrvPsiOnglet(Onglet_General_Stage, 6, false, {{Onglet_Saisie_AppreciationDeFinDeStage, 0}}),
       NetTableTrvPsiOnglet(Onglet_General_MesDonnees, 7, false,
                            {{Onglet_Compte, 0},
                             {Onglet_InfosPerso, 1},
                             {Onglet_CompteEleve, 2},
                             {Onglet_InfoScolarite, 3},
                             {Onglet_InfoMedicale, 4}})});
  optionsEnvoiEmail(racine, 8);

  racine = espace(Espace_Eleve, false, 21,
                  {{Onglet_General_VieEtablissement,
                    1,
                    true,
                    {{Onglet_Actualites, 0, true},
                     {Onglet_Agenda, 1, true},
                     {Onglet_Menus, 2, false},
                     {Onglet_Vacances, 3, false}}},
                   {Onglet_General_Resultats,
                    2,
                    true,
                    {{Onglet_Releve, 0, true},
                     {Onglet_Bulletin, 1, true},
                     {Onglet_Competences_Releve, 2, false},
                     {Onglet_GraphiqueResultat, 3, false},
                     {Onglet_FicheBrevet, 4, false},
                     {Onglet_ConseilDeClasse, 6, false}}},
                   NetTableTrvPsiOnglet(Onglet_General_VieScolaire, 3, false,
                                        {{Onglet_EmploiDuTemps, 0}, {Onglet_CahierDeTexte, 1}, {Onglet_Absences, 2}}),
                   NetTableTrvPsiOnglet(Onglet_General_Stage, 4, false, {{Onglet_Saisie_AppreciationDeFinDeStage, 0}}),
                   NetTableTrvPsiOnglet(Onglet_General_MesDonnees, 5, false,
                                        {{Onglet_Compte, 0}, {Onglet_CompteGadget, 1}})});
  optionsEnvoiEmail(racine, 6);

  racine = espace(
      Espace_Entreprise, false, 8,
      {NetTableTrvPsiOnglet(Onglet_General_Stage, 1, true, {{Onglet_Saisie_AppreciationDeFinDeStage, 0}}),
       NetTableTrvPsiOnglet(Onglet_General_Resultats, 2, true, {{Onglet_Releve, 0}, {Onglet_Bulletin, 1}}),
       NetTableTrvPsiOnglet(Onglet_General_VieScolaire, 3, true,
                            {{Onglet_EmploiDuTemps, 0}, {Onglet_CahierDeTexte, 1}, {Onglet_Absences, 2}}),
       NetTableTrvPsiOnglet(Onglet_General_VieEtablissement, 4, true,
                            {{Onglet_Actualites, 0}, {Onglet_Agenda, 0}, {Onglet_Vacances, 1}}),
       NetTableTrvPsiOnglet(Onglet_General_MesDonnees, 5, false,
                            {{Onglet_Compte, 0}, {Onglet_InfosPerso, 1}, {Onglet_Entreprise, 2}})});
  optionsEnvoiEmail(racine, 6);

  racine = espace(Espace_Academie, false, 10,
                  {NetTableTrvPsiOnglet(Onglet_General_VieEtablissement, 1, true,
                                        {{Onglet_Actualites, 0}, {Onglet_Agenda, 1}}),
                   NetTableTrvPsiOnglet(Onglet_General_VieScolaire, 2, true,
                                        {{Onglet_EmploiDuTemps, 0}, {Onglet_CahierDeTexte, 1}}),
                   NetTableTrvPsiOnglet(Onglet_General_MesDonnees, 3, true, {{Onglet_Compte, 0}})});
  {
    const uint32_t o = options(racine, 4);
    jamaisPublie(o);
    const uint32_t envoi = categorie(o, u"Onglet", Onglet_Envoi_Email_Etablissement, 0, false);
    AssurerNoeud(envoi, u"AvecParametres", 0, TypeHttpBoolean, NetTableTrvPsiBooleen(true), 0, false);
    jamaisPublie(envoi);
  }

  racine = espace(Espace_Etablissement, true, 4,
                  {NetTableTrvPsiOnglet(Onglet_General_VieScolaire, 1, true,
                                        {{Onglet_Saisie_Absences, 0},
                                         {Onglet_EmploiDuTemps, 1},
                                         {Onglet_AbsencesEtRetards, 2},
                                         {Onglet_SuivisAbsenceRetard, 3},
                                         {Onglet_Punitions, 4},
                                         {Onglet_Dispenses, 5}}),
                   NetTableTrvPsiOnglet(Onglet_General_Competences, 2, true,
                                        {{Onglet_Evaluation, 0},
                                         {Onglet_ListeEvaluation, 1},
                                         {Onglet_ListeEvaluationHistorique, 2},
                                         {Onglet_Competences_Releve, 3}}),
                   NetTableTrvPsiOnglet(Onglet_General_VieEtablissement, 3, true,
                                        {{Onglet_Actualites, 0}, {Onglet_Agenda, 1}, {Onglet_Menus, 2},
                                         {Onglet_Vacances, 3}}),
                   NetTableTrvPsiOnglet(Onglet_General_MesDonnees, 4, true,
                                        {{Onglet_Compte, 0}, {Onglet_InfosPerso, 1}})});
  {
    const uint32_t o = options(racine, 5);
    jamaisPublie(o);
    jamaisPublie(categorie(o, u"Onglet", Onglet_Telecharger_Viramel_Client, 0, false));
  }

  for (const TypeGenreEspace mobile : {Mobile_Eleve, Mobile_Parent, Mobile_Professeur})
    categorie(0, u"Espace", mobile, 0, false);
}

void TGestionnaireArticlesInitiauxPublicationSurInternet::PublierOngletsParents() {
  TXiPublicationSurInternet* table = GetBaseXiTrv()->XiPublicationSurInternet();
  if (table == nullptr || !FService) return;
  for (const TypeGenreEspace genre :
       {Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise, Espace_Academie, Espace_Etablissement}) {
    const uint32_t espace = table->IdentCategorie(0, u"Espace", genre);
    const uint32_t racine = espace != 0 ? table->IdentCategorie(espace, u"Onglet", 0) : 0;
    if (racine == 0) continue;
    const TypeListeCardinal onglets = table->NumerosOngletsDEspace(genre);
    for (int32_t i = 0; i < onglets.Count(); ++i) {
      TypePublicationSurInternet onglet;
      table->LireArticle(onglets.ElementDirect(i), onglet);
      if (!onglet.Publie) continue;
      const uint32_t indicePere = table->IndiceDIdent(onglet.IdentPere);
      if (indicePere == kNetTableTrvPsiOngletOptions || table->EstPublieDIdent(onglet.IdentPere)) continue;
      const uint32_t numero = table->NumeroNoeud(racine, u"Onglet", indicePere);
      if (numero == 0) continue;
      try {
        FService->ModifierPublie(numero, true, false);
      } catch (...) {
        // The tab stays unpublished.
      }
    }
  }
}

TNetXi* TInstanciateurPublicationSurInternet::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetPublicationSurInternet>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetPublicationSurInternetVLMAvant11_0_0>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiPublicationSurInternet::StaticClass(), u"PUBLICATIONSURINTERNET",
                              u".PSI", VersionExistence(ANetBase, {20, 0, 0, 0}, {20, 0, 0, 0}, {}));
  const IPtr<IInformationApplication> information = I_InformationApplication::InformationApplication();
  // A teacher's grade book keeps the settings it received as they are.
  if (information && information->GetGenre() != static_cast<uint8_t>(IBTA_Tessarin) && ANetBase != nullptr &&
      ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiPublicationSurInternet::StaticClass(),
                         new TGestionnaireArticlesInitiauxPublicationSurInternet(ANetBase->GetBaseXi()));
  return netXi;
}

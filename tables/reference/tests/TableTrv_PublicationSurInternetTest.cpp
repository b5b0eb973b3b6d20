// The web publication settings tree: node lookups, typed readers, walks,
// spaces and tabs, the shortcut readers and the meals' publication.
#include "tables/communication/TableTrv_PublicationSurInternet.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "platform/DateHeure.h"
#include "tables/reference/tests/InternetEssai.h"
#include "tables/reference/tests/TexteNumerosEssai.h"

namespace TableTrv_PublicationSurInternetTest {

namespace {

// A small tree as the default rows build it:
//   Espace[2] parents, published: Theme = 3; Onglet[0]: Onglet[3] (general,
//     unpublished) holding Onglet[12] (published); Onglet[8] published;
//     Onglet[33] (settings) published
//   Espace[1] teachers, unpublished: Onglet[0] unpublished: Onglet[33]
//     unpublished with AdresseServeur and PortTCP; Onglet[16] unpublished
//   Onglets[0]: Onglet[10] menus, Onglet[19] absences, Onglet[38] graphs,
//     Onglet[34] exam record
//   Divers[0]: EnvoiEmail[0] with Webmaster and Secretariat
struct TArbreEssai {
  explicit TArbreEssai(TInternetEssai& AEssai) : E(AEssai) {
    EspaceParent = Categorie(0, u"Espace", Espace_Parent, true);
    E.CreerVariable(Ident(EspaceParent), u"Theme", 0, TypeHttpCardinal, u"3");
    OngletsParent = Categorie(Ident(EspaceParent), u"Onglet", 0, true);
    Notes = Categorie(Ident(OngletsParent), u"Onglet", Onglet_General_Notes, false, 1);
    Releve = Categorie(Ident(Notes), u"Onglet", Onglet_Releve, true);
    Actualites = Categorie(Ident(OngletsParent), u"Onglet", Onglet_Actualites, true, 2);
    TelechargerParent = Categorie(Ident(OngletsParent), u"Onglet", Onglet_Telecharger_Viramel_Client, true, 3);

    EspaceProf = Categorie(0, u"Espace", Espace_Professeur, false);
    OngletsProf = Categorie(Ident(EspaceProf), u"Onglet", 0, false);
    TelechargerProf = Categorie(Ident(OngletsProf), u"Onglet", Onglet_Telecharger_Viramel_Client, false, 1);
    E.CreerVariable(Ident(TelechargerProf), u"AdresseServeur", 0, TypeHttpString, u"serveur.college.fr");
    E.CreerVariable(Ident(TelechargerProf), u"PortTCP", 0, TypeHttpString, u"49300");
    EdtProf = Categorie(Ident(OngletsProf), u"Onglet", Onglet_EmploiDuTemps, false, 2);

    Parametres = Categorie(0, u"Onglets", 0, true);
    Menus = Categorie(Ident(Parametres), u"Onglet", Onglet_Menus, true);
    E.CreerVariable(Ident(Menus), u"AvecRepas", 0, TypeHttpBoolean, u"1");
    E.CreerVariable(Ident(Menus), u"AvecRepas", 1, TypeHttpBoolean, u"0");
    E.CreerVariable(Ident(Menus), u"JoursActif", 0, TypeHttpEnsemble, u"1010000");
    Absences = Categorie(Ident(Parametres), u"Onglet", Onglet_Absences, true);
    E.CreerVariable(Ident(Absences), u"PublierAbsences", 0, TypeHttpBoolean, u"TRUE");
    E.CreerVariable(Ident(Absences), u"PublierRetards", 0, TypeHttpBoolean, u"true");
    E.CreerVariable(Ident(Absences), u"PublierExclusions", 0, TypeHttpBoolean, u"yes");
    E.CreerVariable(Ident(Absences), u"PublierRepasNonPris", 0, TypeHttpString, u"1");
    Graphes = Categorie(Ident(Parametres), u"Onglet", Onglet_GraphiqueResultat, true);
    E.CreerVariable(Ident(Graphes), u"Graphe", 3, TypeHttpBoolean, u"1");
    Brevet = Categorie(Ident(Parametres), u"Onglet", Onglet_FicheBrevet, true);
    E.CreerVariable(Ident(Brevet), u"DatePublicationHDA", 0, TypeHttpDateTime, u"15/06/2024 08:30:00");

    Divers = Categorie(0, u"Divers", 0, true);
    Email = Categorie(Ident(Divers), u"EnvoiEmail", 0, true);
    E.CreerVariable(Ident(Email), u"Webmaster", 0, TypeHttpString, u"webmaster@college.fr");
    E.CreerVariable(Ident(Email), u"Secretariat", 0, TypeHttpString, u"secretariat@college.fr");
  }

  uint32_t Categorie(uint32_t AIdentPere, const char16_t* ANom, uint32_t AIndice, bool APublie,
                     uint32_t ARang = 0) {
    return E.CreerCategorieNoeud(AIdentPere, ANom, AIndice, APublie, ARang);
  }
  uint32_t Ident(uint32_t ANumero) { return E.IdentNoeud(ANumero); }

  TInternetEssai& E;
  uint32_t EspaceParent, OngletsParent, Notes, Releve, Actualites, TelechargerParent;
  uint32_t EspaceProf, OngletsProf, TelechargerProf, EdtProf;
  uint32_t Parametres, Menus, Absences, Graphes, Brevet, Divers, Email;
};

std::string TexteOnglets(const TypeGenresOngletInternet& AOnglets) {
  TypeListeCardinal liste;
  for (int i = 0; i <= TypeGenresOngletInternet::kMax; ++i)
    if (AOnglets.Contient(static_cast<TypeGenreOngletInternet>(i))) liste.Ajouter(static_cast<uint32_t>(i));
  return TexteNumerosEssai(liste);
}

}  // namespace

TEST(TableTrv_PublicationSurInternet, RechercheDesNoeuds) {
  TInternetEssai essai;
  TArbreEssai arbre(essai);
  TXiPublicationSurInternet& p = *essai.Publications;
  const uint32_t espace = arbre.Ident(arbre.EspaceParent);
  EXPECT_EQ(p.NumeroNoeud(0, u"Espace", Espace_Parent), arbre.EspaceParent);
  EXPECT_EQ(p.NumeroNoeud(espace, u"Onglet", 0), arbre.OngletsParent);
  // Empty name and Indice 0: the node of that ident, not one of its children.
  EXPECT_EQ(p.NumeroNoeud(espace, u"", 0), arbre.EspaceParent);
  EXPECT_EQ(p.NumeroNoeud(0, u"", 0), 0u);
  EXPECT_EQ(p.NumeroNoeud(0, u"Espace", Espace_Eleve), 0u);
  EXPECT_TRUE(p.EstPublie(0, u"Espace", Espace_Parent));
  EXPECT_FALSE(p.EstPublie(0, u"Espace", Espace_Professeur));
  EXPECT_FALSE(p.EstPublie(0, u"Espace", Espace_Eleve));
  EXPECT_TRUE(p.EstPublieDIdent(espace));
  EXPECT_FALSE(p.EstPublieDIdent(0));
  EXPECT_EQ(p.IndiceNoeud(0, u"Espace", Espace_Parent), static_cast<uint32_t>(Espace_Parent));
  EXPECT_EQ(p.IndiceDIdent(arbre.Ident(arbre.Releve)), static_cast<uint32_t>(Onglet_Releve));
  EXPECT_EQ(p.IndiceDIdent(999), 0u);
  EXPECT_EQ(p.IdentCategorie(0, u"Espace", Espace_Parent), espace);
  // A variable is not a category: a path through it ends there.
  EXPECT_EQ(p.IdentCategorie(espace, u"Theme", 0), 0u);
  EXPECT_EQ(p.GetValeurCardinal(p.IdentCategorie(espace, u"Theme", 0), u"Theme", 0), 0u);
  EXPECT_EQ(p.GetValeurCardinal(espace, u"Theme", 0), 3u);
  EXPECT_EQ(p.GetValeur(TypeHttpCardinal, espace, u"Theme", 0), u"3");
  EXPECT_EQ(p.GetValeur(TypeHttpString, espace, u"Theme", 0), u"");
}

TEST(TableTrv_PublicationSurInternet, LecteursTypes) {
  TInternetEssai essai;
  const uint32_t racine = essai.IdentNoeud(essai.CreerCategorieNoeud(0, u"Onglets", 0));
  const struct {
    TypeHttpVariable Type;
    const char16_t* Valeur;
    bool Booleen;
    uint32_t Cardinal;
    TDateTime Date;
  } cas[] = {
      {TypeHttpBoolean, u"1", true, 0, 0},
      {TypeHttpBoolean, u"TRUE", true, 0, 0},
      {TypeHttpBoolean, u"true", true, 0, 0},
      {TypeHttpBoolean, u"yes", false, 0, 0},
      {TypeHttpBoolean, u"0", false, 0, 0},
      {TypeHttpBoolean, u"", false, 0, 0},
      {TypeHttpCardinal, u"42", false, 42, 0},
      {TypeHttpCardinal, u"4294967295", false, 4294967295u, 0},
      {TypeHttpCardinal, u"4294967296", false, 0, 0},
      {TypeHttpCardinal, u"-1", false, 0, 0},
      {TypeHttpCardinal, u"12a", false, 0, 0},
      {TypeHttpDateTime, u"15/06/2024", false, 0, EncodeDate(2024, 6, 15)},
      {TypeHttpDateTime, u"15.06.2024 08:30:00", false, 0, EncodeDate(2024, 6, 15) + EncodeTime(8, 30, 0, 0)},
      {TypeHttpDateTime, u"31/02/2024", false, 0, 0},
      {TypeHttpDateTime, u"15/06/2024 25:00:00", false, 0, 0},
      {TypeHttpDateTime, u"15/06/2024 08:30", false, 0, 0},
      {TypeHttpDateTime, u"demain", false, 0, 0},
  };
  TXiPublicationSurInternet& p = *essai.Publications;
  uint32_t indice = 0;
  for (const auto& c : cas) {
    ++indice;
    essai.CreerVariable(racine, u"V", indice, c.Type, c.Valeur);
    const std::string nom = VersUtf8(c.Valeur);
    EXPECT_EQ(p.GetValeurBoolean(racine, u"V", indice), c.Booleen) << nom;
    EXPECT_EQ(p.GetValeurCardinal(racine, u"V", indice), c.Cardinal) << nom;
    EXPECT_EQ(p.GetValeurDateTime(racine, u"V", indice), c.Date) << nom;
    // Another type reads the empty text.
    EXPECT_EQ(p.GetValeurString(racine, u"V", indice), u"") << nom;
  }
  EXPECT_FALSE(p.GetValeurBoolean(racine, u"Absente", 0));
  EXPECT_EQ(p.GetValeurCardinal(racine, u"Absente", 0), 0u);

  Chaine long_(90, u'1');
  essai.CreerVariable(racine, u"Jours", 0, TypeHttpEnsemble, long_.c_str());
  essai.CreerVariable(racine, u"Jours", 1, TypeHttpEnsemble, u"01x1");
  const TypeEnsembleValeurHttp tous = p.GetValeurEnsemble(racine, u"Jours", 0);
  EXPECT_TRUE(tous.Contient(1));
  EXPECT_TRUE(tous.Contient(80));
  EXPECT_FALSE(tous.Contient(81));
  EXPECT_FALSE(tous.Contient(0));
  const TypeEnsembleValeurHttp quelques = p.GetValeurEnsemble(racine, u"Jours", 1);
  EXPECT_FALSE(quelques.Contient(1));
  EXPECT_TRUE(quelques.Contient(2));
  EXPECT_FALSE(quelques.Contient(3));
  EXPECT_TRUE(quelques.Contient(4));
  EXPECT_TRUE(p.GetValeurEnsemble(racine, u"Absente", 0).EstVide());
}

TEST(TableTrv_PublicationSurInternet, Descendants) {
  TInternetEssai essai;
  TArbreEssai arbre(essai);
  TXiPublicationSurInternet& p = *essai.Publications;
  const uint32_t onglets = arbre.Ident(arbre.OngletsParent);
  // Pre-order, siblings by name then rank.
  EXPECT_EQ(TexteNumerosEssai(p.NumerosDescendants(onglets, u"", 0)),
            TexteNumerosEssai({arbre.Notes, arbre.Releve, arbre.Actualites, arbre.TelechargerParent}));
  // The Indice filter applies to the direct children only.
  EXPECT_EQ(TexteNumerosEssai(p.NumerosDescendants(onglets, u"Onglet", Onglet_General_Notes)),
            TexteNumerosEssai({arbre.Notes, arbre.Releve}));
  // The name filter applies at every depth and the walk goes through other names.
  const uint32_t espace = arbre.Ident(arbre.EspaceParent);
  EXPECT_EQ(TexteNumerosEssai(p.NumerosDescendants(espace, u"Onglet", 0)),
            TexteNumerosEssai({arbre.OngletsParent, arbre.Notes, arbre.Releve, arbre.Actualites,
                               arbre.TelechargerParent}));
  const uint32_t theme = p.NumeroNoeud(espace, u"Theme", 0);
  EXPECT_EQ(TexteNumerosEssai(p.NumerosDescendants(espace, u"Theme", 0)), TexteNumerosEssai({theme}));
  EXPECT_EQ(p.NumerosDescendants(arbre.Ident(arbre.Releve), u"", 0).Count(), 0);
}

TEST(TableTrv_PublicationSurInternet, DescendantsDUnArbreQuiBoucle) {
  TInternetEssai essai;
  const uint32_t a = essai.CreerCategorieNoeud(0, u"A", 0);
  const uint32_t b = essai.CreerCategorieNoeud(essai.IdentNoeud(a), u"B", 0);
  // The main server may send a node that becomes its own ancestor.
  TypePublicationSurInternet noeud;
  essai.Publications->LireArticle(a, noeud);
  noeud.IdentPere = essai.IdentNoeud(b);
  essai.Publications->Modifier(a, noeud);
  EXPECT_EQ(TexteNumerosEssai(essai.Publications->NumerosDescendants(essai.IdentNoeud(b), u"", 0)),
            TexteNumerosEssai({a}));
  EXPECT_EQ(TexteNumerosEssai(essai.Publications->NumerosDescendants(essai.IdentNoeud(a), u"", 0)),
            TexteNumerosEssai({b}));
}

TEST(TableTrv_PublicationSurInternet, OngletsDesEspaces) {
  TInternetEssai essai;
  TArbreEssai arbre(essai);
  TXiPublicationSurInternet& p = *essai.Publications;
  EXPECT_EQ(p.NumeroEspace(Espace_Parent), arbre.EspaceParent);
  EXPECT_TRUE(p.EstEspacePublie(Espace_Parent));
  EXPECT_FALSE(p.EstEspacePublie(Espace_Professeur));
  EXPECT_EQ(TexteNumerosEssai(p.NumerosOngletsDEspace(Espace_Parent)),
            TexteNumerosEssai({arbre.Notes, arbre.Releve, arbre.Actualites, arbre.TelechargerParent}));
  // Published or not, in the walk's order; general and settings tabs on demand.
  EXPECT_EQ(TexteNumerosEssai(p.GetOngletsDEspace(Espace_Parent, true, true)),
            TexteNumerosEssai({Onglet_General_Notes, Onglet_Releve, Onglet_Actualites,
                               Onglet_Telecharger_Viramel_Client}));
  EXPECT_EQ(TexteNumerosEssai(p.GetOngletsDEspace(Espace_Parent, false, true)),
            TexteNumerosEssai({Onglet_Releve, Onglet_Actualites, Onglet_Telecharger_Viramel_Client}));
  EXPECT_EQ(TexteNumerosEssai(p.GetOngletsDEspace(Espace_Parent, true, false)),
            TexteNumerosEssai({Onglet_General_Notes, Onglet_Releve, Onglet_Actualites}));
  EXPECT_EQ(TexteNumerosEssai(p.GetOngletsDEspace(Espace_Professeur, true, true)),
            TexteNumerosEssai({Onglet_Telecharger_Viramel_Client, Onglet_EmploiDuTemps}));
  EXPECT_EQ(p.IdentOngletDEspace(Espace_Parent, Onglet_Releve), arbre.Ident(arbre.Releve));
  EXPECT_EQ(p.IdentOngletDEspace(Espace_Parent, Onglet_Menus), 0u);
  EXPECT_TRUE(p.EstOngletPublie(Espace_Parent, Onglet_Releve));
  EXPECT_FALSE(p.EstOngletPublie(Espace_Parent, Onglet_General_Notes));
  EXPECT_FALSE(p.EstOngletPublie(Espace_Parent, Onglet_Menus));
  EXPECT_EQ(p.IdentParametresOnglet(Onglet_Menus), arbre.Ident(arbre.Menus));
  EXPECT_EQ(p.IdentParametresOnglet(Onglet_Agenda), 0u);
}

TEST(TableTrv_PublicationSurInternet, OngletsPublies) {
  TInternetEssai essai;
  TArbreEssai arbre(essai);
  TXiPublicationSurInternet& p = *essai.Publications;
  // A published tab under an unpublished one counts; the "Onglet" category
  // with Indice 0 counts as Onglet_General_Racine.
  EXPECT_EQ(TexteOnglets(p.GetOngletsPublies(Espace_Parent, 0)),
            TexteNumerosEssai({Onglet_General_Racine, Onglet_Actualites, Onglet_Releve,
                               Onglet_Telecharger_Viramel_Client}));
  // The teachers' space counts unpublished tabs too.
  EXPECT_EQ(TexteOnglets(p.GetOngletsPublies(Espace_Professeur, 0)),
            TexteNumerosEssai({Onglet_General_Racine, Onglet_EmploiDuTemps, Onglet_Telecharger_Viramel_Client}));
  // From a given node.
  EXPECT_EQ(TexteOnglets(p.GetOngletsPublies(Espace_Parent, arbre.Ident(arbre.Notes))),
            TexteNumerosEssai({Onglet_Releve}));
  // A space missing from the tree has no tab (the other spaces' tabs are not its own).
  EXPECT_TRUE(p.GetOngletsPublies(Espace_Eleve, 0).EstVide());
  EXPECT_EQ(p.NumerosOngletsDEspace(Espace_Eleve).Count(), 0);
  EXPECT_EQ(p.GetOngletsDEspace(Espace_Eleve, true, true).Count(), 0);
}

TEST(TableTrv_PublicationSurInternet, LecteursRaccourcis) {
  TInternetEssai essai;
  TXiPublicationSurInternet& p = *essai.Publications;
  // An empty tree: every reader gives its default.
  EXPECT_EQ(p.GetAdresseServeur(), u"");
  EXPECT_EQ(p.GetEmailWebmaster(), u"");
  EXPECT_EQ(p.GetTheme(Espace_Parent), 0u);
  EXPECT_FALSE(p.PublierAbsences());
  EXPECT_EQ(p.DatePublicationHDA(), 0.0);
  EXPECT_FALSE(p.EstRepasPublie(0, 0));

  TArbreEssai arbre(essai);
  EXPECT_EQ(p.GetAdresseServeur(), u"serveur.college.fr");
  EXPECT_EQ(p.GetPortTCP(), u"49300");
  EXPECT_EQ(p.GetEmailWebmaster(), u"webmaster@college.fr");
  EXPECT_EQ(p.GetEmailSecretariat(), u"secretariat@college.fr");
  EXPECT_EQ(p.GetTheme(Espace_Parent), 3u);
  EXPECT_EQ(p.GetTheme(Espace_Professeur), 0u);
  EXPECT_TRUE(p.EstGraphePublie(3));
  EXPECT_FALSE(p.EstGraphePublie(0));
  EXPECT_FALSE(p.PublierMoyGeneraleClasse());
  EXPECT_TRUE(p.PublierAbsences());
  EXPECT_TRUE(p.PublierRetards());
  EXPECT_FALSE(p.PublierExclusions());
  EXPECT_FALSE(p.PublierRepasNonPris());
  EXPECT_FALSE(p.PublierHeuresManquees());
  EXPECT_FALSE(p.PublierICAL());
  EXPECT_EQ(p.GetLibelleBoutonOrientation(), u"");
  EXPECT_EQ(p.DatePublicationHDA(), EncodeDate(2024, 6, 15) + EncodeTime(8, 30, 0, 0));
}

TEST(TableTrv_PublicationSurInternet, RepasPublies) {
  TInternetEssai essai;
  TArbreEssai arbre(essai);
  TXiPublicationSurInternet& p = *essai.Publications;
  const struct {
    uint32_t Genre, Jour;
    bool Publie;
  } cas[] = {{0, 0, true},  {0, 1, true},  {0, 2, false}, {0, 3, true},  {0, 7, false},
             {0, 88, false}, {1, 0, false}, {1, 1, false}, {2, 0, false}};
  for (const auto& c : cas) EXPECT_EQ(p.EstRepasPublie(c.Genre, c.Jour), c.Publie) << c.Genre << " " << c.Jour;
}

TEST(TableTrv_PublicationSurInternet, Refus) {
  TInternetEssai essai;
  const uint32_t espace = essai.CreerCategorieNoeud(0, u"Espace", Espace_Parent);
  const uint32_t ident = essai.IdentNoeud(espace);
  essai.CreerCategorieNoeud(ident, u"Onglet", 0);
  EXPECT_THROW(essai.CreerCategorieNoeud(ident, u"Onglet", 0), EExceptionCreationImpossible);
  EXPECT_NE(essai.CreerCategorieNoeud(ident, u"Onglet", 1), 0u);
  EXPECT_THROW(essai.CreerCategorieNoeud(ident + 100, u"Onglet", 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Publications->Supprimer(espace), EExceptionReferencementArticleSurSuppression);
}

}  // namespace TableTrv_PublicationSurInternetTest

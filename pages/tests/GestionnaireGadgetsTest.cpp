// The pupils' desktop gadget over the generated base: the package read back
// entry by entry with libzip (order, the manifest in us-ascii, the pages, the
// parameter script in UTF-8 without byte-order mark, the static files as the
// resources hold them), the host and the name written as script text only,
// and the answers of a gadget's call (lesson book, update notice, errors 1 to
// 3, nothing for the other gadget), the end of the span pushed back by the
// holidays.
#include <gtest/gtest.h>

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "pages/GestionnaireGadgets.h"
#include "pages/tests/PagesEssai.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Flux.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "queries/RequetesVisu_Eleve.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "web/CryptageInternet.h"
#include "web/GestionnaireRequetesHttp.h"
#include "web/PagesRequetesHttp.h"
#include "web/PublicationEspaces.h"

namespace GestionnaireGadgetsTest {

struct TEntree {
  std::string Nom;
  std::string Octets;
};

// The archive's entries in their order.
std::vector<TEntree> Entrees(const std::string& AArchive) {
  std::vector<TEntree> entrees;
  zip_error_t erreur;
  zip_error_init(&erreur);
  zip_source_t* source = zip_source_buffer_create(AArchive.data(), AArchive.size(), 0, &erreur);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &erreur) : nullptr;
  if (archive == nullptr) {
    if (source) zip_source_free(source);
    ADD_FAILURE() << "archive illisible : " << zip_error_strerror(&erreur);
    zip_error_fini(&erreur);
    return entrees;
  }
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
    TEntree entree{stat.name, std::string(static_cast<size_t>(stat.size), '\0')};
    zip_file_t* fichier = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    EXPECT_NE(fichier, nullptr);
    if (fichier) {
      EXPECT_EQ(zip_fread(fichier, entree.Octets.data(), entree.Octets.size()),
                static_cast<zip_int64_t>(entree.Octets.size()));
      zip_fclose(fichier);
    }
    entrees.push_back(entree);
  }
  zip_close(archive);
  zip_error_fini(&erreur);
  return entrees;
}

std::string Lire(const std::filesystem::path& AChemin) {
  std::ifstream fichier(AChemin, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
}

std::string SourceGadget(const char* ANom) {
  return Lire(std::filesystem::path(DossierSourcesEssai()) / "wwwroot" / "Gadgets" / ANom);
}

std::string Contenu(TStream& AFlux) {
  std::string octets(static_cast<size_t>(AFlux.GetSize()), '\0');
  AFlux.SetPosition(0);
  if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int32_t>(octets.size()));
  return octets;
}

// The pupil of the login fixture.
uint32_t Eleve() {
  static const uint32_t eleve = [] {
    PagesEssai::TSessionEssai session("eleve", Espace_Eleve);
    return session.Connectee() ? session.Utilisateur() : 0u;
  }();
  return eleve;
}

// The fixed key of the tests, set for the object's life.
class TCleFixe {
 public:
  TCleFixe() : FAvant(CleGadgets::Cle()) { CleGadgets::Definir(u"0123456789ABCDEF"); }
  ~TCleFixe() { CleGadgets::Definir(FAvant); }

 private:
  Chaine FAvant;
};

TEST(GestionnaireGadgets, PaquetEnMemoireEntreeParEntree) {
  TCleFixe cle;
  const uint32_t eleve = Eleve();
  ASSERT_NE(eleve, 0u);
  PagesEssai::TBaseEssaiCourante courante;
  TBaseXiVlm& base = PagesEssai::Base();
  IPtr<TGestionnaireGadgets> gadgets(new TGestionnaireGadgets(nullptr));
  ASSERT_EQ(gadgets->Install().Erreur(), u"");
  ASSERT_EQ(gadgets->Install().CmpRequetes(), 2u);

  Chaine nom;
  gadgets->NommerFichierGadget(eleve, nom, HttpGadget_CahierDeTextes_Eleves);
  const Chaine nomComplet = base.RequetesVisuEleve()->NomEleveDeNumero(eleve, MNP_Prenom_Nom);
  EXPECT_EQ(nom, u"Telechargements\\CahierDeTextes_" + nomComplet);
  // A host that tries to end its string and the script.
  const Chaine hote = u"ecole.example:8080';alert(1);//</script>";
  const std::unique_ptr<TStream> flux =
      gadgets->GenererFichierGadget(hote, eleve, nom + u".zip", HttpGadget_CahierDeTextes_Eleves, Espace_Eleve);
  ASSERT_TRUE(flux);
  const std::vector<TEntree> entrees = Entrees(Contenu(*flux));

  std::vector<std::string> noms;
  for (const TEntree& e : entrees) noms.push_back(e.Nom);
  EXPECT_EQ(noms, (std::vector<std::string>{"gadget.xml", "Principal.html", "flyout.html", "settings.html",
                                            "js/ParametresSysteme.js", "css/Gadget.css", "js/Gadget.js",
                                            "images/FondGadget.png", "images/LogoGadget.png",
                                            "images/LogoMorvane.png"}));
  ASSERT_EQ(entrees.size(), 10u);

  // The manifest: us-ascii, its name the manifest's, " de ", the pupil's.
  const std::string& manifeste = entrees[0].Octets;
  EXPECT_EQ(manifeste.rfind("<?xml version=\"1.0\" encoding=\"us-ascii\"?>\r\n<gadget>\r\n<name>", 0), 0u);
  for (const char c : manifeste) EXPECT_LT(static_cast<unsigned char>(c), 0x80u);
  const IXMLDocument document = TDocumentXml::Creer();
  document.ChargerOctets(manifeste);
  const IXMLNode racine = document.ElementDocument();
  EXPECT_EQ(racine.SelectionnerNoeud(u"name").Texte(), u"Cahier de textes de " + nomComplet);
  EXPECT_EQ(racine.SelectionnerNoeud(u"version").Texte(), u"1.2.1");
  EXPECT_EQ(racine.SelectionnerNoeud(u"copyright").Texte(), u"© " + PublicationEspaces::TexteVersionApplication());
  std::vector<Chaine> enfants;
  for (const IXMLNode& enfant : racine.Enfants()) enfants.push_back(enfant.NomNoeud());
  EXPECT_EQ(enfants, (std::vector<Chaine>{u"name", u"namespace", u"version", u"author", u"copyright",
                                          u"description", u"icons", u"hosts"}));
  Chaine valeur;
  EXPECT_TRUE(racine.SelectionnerNoeud(u"icons/icon").LireAttribut(u"src", valeur));
  EXPECT_EQ(valeur, u"images/LogoGadget.png");
  EXPECT_TRUE(racine.SelectionnerNoeud(u"hosts/host/base").LireAttribut(u"src", valeur));
  EXPECT_EQ(valeur, u"Principal.html");
  EXPECT_TRUE(racine.SelectionnerNoeud(u"author/logo").LireAttribut(u"src", valeur));
  EXPECT_EQ(valeur, u"images/LogoMorvane.png");
  EXPECT_EQ(racine.SelectionnerNoeud(u"hosts/host/permissions").Texte(), u"Full");

  // A page: the parameter script first, then its imports, its start.
  EXPECT_EQ(entrees[1].Octets,
            "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>\r\n"
            "<title>Cahier de textes</title>\r\n"
            "<script src=\"js/ParametresSysteme.js\" language=\"Javascript\"></script>\r\n"
            "<link href=\"css/Gadget.css\" rel=\"stylesheet\" type=\"text/css\"/>\r\n"
            "<script src=\"js/Gadget.js\" language=\"Javascript\"></script>\r\n"
            "</head>\r\n<body onload=\"DemarrerPrincipal()\" class=\"Principal\"></body>\r\n</html>\r\n");

  // The parameter script: seven CR LF lines, then "}".
  const std::string& script = entrees[4].Octets;
  EXPECT_NE(script.rfind("\xEF\xBB\xBF", 0), 0u);
  std::vector<std::string> lignes;
  size_t debut = 0;
  for (size_t fin; (fin = script.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
    lignes.push_back(script.substr(debut, fin - debut));
  EXPECT_EQ(script.substr(debut), "}");
  ASSERT_EQ(lignes.size(), 7u);
  EXPECT_EQ(lignes[0], "function ObjetParametresSysteme(){");
  EXPECT_EQ(lignes[1], "this.URL = 'ecole.example:8080\\';alert(1);//<\\/script>';");
  const auto valeurChiffree = [&](size_t ALigne, const std::string& APrefixe) {
    EXPECT_EQ(lignes[ALigne].rfind(APrefixe + "\"", 0), 0u) << lignes[ALigne];
    const std::string code = lignes[ALigne].substr(APrefixe.size() + 1, lignes[ALigne].size() - APrefixe.size() - 3);
    return CryptageInternet::DecrypterParametre(DepuisUtf8(code), u"0123456789ABCDEF");
  };
  EXPECT_EQ(valeurChiffree(2, "this.GenreGadget = "), u"0");
  EXPECT_EQ(valeurChiffree(3, "this.NumeroUtilisateur = "), UIntToStr(base.XiEleve()->GetIdentDeNumero(eleve)));
  EXPECT_EQ(valeurChiffree(4, "this.GenreEspace = "), u"3");
  EXPECT_EQ(lignes[5], "this.PrenomUtilisateur = '" + VersUtf8(nomComplet) + "';");
  EXPECT_EQ(lignes[6], "this.VersionApplication = '" + VersUtf8(PublicationEspaces::TexteVersionApplication()) + "';");

  // The static files, byte for byte.
  EXPECT_EQ(entrees[5].Octets, SourceGadget("Gadget.css"));
  EXPECT_EQ(entrees[6].Octets, SourceGadget("Gadget.js"));
  EXPECT_EQ(entrees[8].Octets, SourceGadget("LogoGadget.png"));

  // No pupil, no package; the other gadget is packaged too.
  EXPECT_FALSE(gadgets->GenererFichierGadget(hote, 0, u"x.zip", HttpGadget_CahierDeTextes_Eleves, Espace_Eleve));
  nom.clear();
  gadgets->NommerFichierGadget(0, nom, HttpGadget_CahierDeTextes_Eleves);
  EXPECT_EQ(nom, u"");
  const std::unique_ptr<TStream> infos =
      gadgets->GenererFichierGadget(u"h", eleve, u"i.zip", HttpGadget_InfosDuJour_Eleves, Espace_Eleve);
  ASSERT_TRUE(infos);
  const std::vector<TEntree> entreesInfos = Entrees(Contenu(*infos));
  ASSERT_EQ(entreesInfos.size(), 6u);
  EXPECT_EQ(entreesInfos[0].Nom, "gadget.xml");
  EXPECT_EQ(entreesInfos[2].Nom, "js/ParametresSysteme.js");
}

TEST(GestionnaireGadgets, RessourcesManquantes) {
  const std::filesystem::path vide = std::filesystem::temp_directory_path() / "gadgets-sans-ressources";
  std::filesystem::create_directories(vide);
  IPtr<TGestionnaireGadgets> gadgets(new TGestionnaireGadgets(nullptr, DepuisUtf8(vide.string())));
  EXPECT_EQ(gadgets->Install().CmpRequetes(), 0u);
  EXPECT_NE(gadgets->Install().Erreur().find(u"Veuillez procéder à une réinstallation de l'application."),
            Chaine::npos);
  std::filesystem::remove_all(vide);
}

// The parameters of a gadget's call.
Chaine Parametres(const char16_t* AVersion, uint32_t AGenre, uint32_t AEspace, uint32_t AIdent,
                  const Chaine& ACle = u"0123456789ABCDEF") {
  const auto E = [&ACle](uint32_t AValeur) { return CryptageInternet::CrypterParametre(UIntToStr(AValeur), ACle); };
  return u"<ParametresGadget><VersionGadget>" + Chaine(AVersion) + u"</VersionGadget><donneeGenreGadget>" +
         E(AGenre) + u"</donneeGenreGadget><donneeGenreEspace>" + E(AEspace) +
         u"</donneeGenreEspace><donneeNumeroUtilisateur>" + E(AIdent) +
         u"</donneeNumeroUtilisateur></ParametresGadget>";
}

IXMLNode Racine(const Chaine& AReponse) {
  const IXMLDocument document = TDocumentXml::Creer();
  document.ChargerXml(AReponse);
  return document.ElementDocument();
}

// Publishes (or not) the pupils' gadget tab for the object's life.
class TOngletGadget {
 public:
  explicit TOngletGadget(bool APublie) {
    TXiPublicationSurInternet& table = *PagesEssai::Base().XiPublicationSurInternet();
    FNumero = table.GetNumeroDIdent(table.IdentOngletDEspace(Espace_Eleve, Onglet_CompteGadget));
    if (FNumero == 0 || !table.TryLireArticle(FNumero, FAvant)) return;
    TypePublicationSurInternet ligne = FAvant;
    ligne.Publie = APublie;
    table.ModifierArticle(FNumero, ligne);
  }
  ~TOngletGadget() {
    if (FNumero != 0) PagesEssai::Base().XiPublicationSurInternet()->ModifierArticle(FNumero, FAvant);
  }
  uint32_t FNumero = 0;

 private:
  TypePublicationSurInternet FAvant{};
};

// The generated base's registry replaced, for the object's life, by one
// built while no page layer is registered.
class TRegistreSansPages {
 public:
  TRegistreSansPages() : FAvant(PagesEssai::Base().GetObjetAttache(TGestionnaireRequetesHttp::StaticClass())) {
    const TFabriquePagesRequetesHttp fabrique = PagesRequetesHttp::Fabrique();
    PagesRequetesHttp::Enregistrer(nullptr);
    FRegistre = std::make_unique<TGestionnaireRequetesHttp>(&PagesEssai::Base(), nullptr, false);
    PagesRequetesHttp::Enregistrer(fabrique);
    PagesEssai::Base().AttacherObjet(TGestionnaireRequetesHttp::StaticClass(), FRegistre.get());
  }
  ~TRegistreSansPages() { PagesEssai::Base().AttacherObjet(TGestionnaireRequetesHttp::StaticClass(), FAvant); }

 private:
  TObject* FAvant;
  std::unique_ptr<TGestionnaireRequetesHttp> FRegistre;
};

TEST(GestionnaireGadgets, AppelsDuGadget) {
  TCleFixe cle;
  const uint32_t eleve = Eleve();
  ASSERT_NE(eleve, 0u);
  PagesEssai::TBaseEssaiCourante courante;
  const uint32_t ident = PagesEssai::Base().XiEleve()->GetIdentDeNumero(eleve);
  IPtr<TGestionnaireGadgets> gadgets(new TGestionnaireGadgets(nullptr));
  TOngletGadget onglet(true);
  ASSERT_NE(onglet.FNumero, 0u);

  const struct {
    const char* Cas;
    Chaine Parametres;
    int Erreur;  // -1: the lesson book; -2: the empty answer
    bool Info;
  } cas[] = {
      {"a jour", Parametres(u"1.2.1", 0, 3, ident), -1, false},
      // Newer than the server's: served, no notice, no error.
      {"plus recent", Parametres(u"1.3.0", 0, 3, ident), -1, false},
      {"majeure plus recente", Parametres(u"2.0.0", 0, 3, ident), -1, false},
      {"troisieme nombre", Parametres(u"1.2.0", 0, 3, ident), -1, true},
      {"second nombre", Parametres(u"1.1.5", 0, 3, ident), 1, false},
      {"premier nombre", Parametres(u"0.9.9", 0, 3, ident), 1, false},
      {"autre cle", Parametres(u"1.2.1", 0, 3, ident, u"FEDCBA9876543210"), 2, false},
      {"pas du XML", u"<ParametresGadget>", 2, false},
      {"tronque", u"<P><donneeGenreGadget>0A1B</donneeGenreGadget></P>", 2, false},
      {"autre espace", Parametres(u"1.2.1", 0, 2, ident), 3, false},
      {"eleve inconnu", Parametres(u"1.2.1", 0, 3, 999999), 3, false},
      {"infos du jour", Parametres(u"1.2.1", 1, 3, ident), -2, false},
  };
  for (const auto& c : cas) {
    Chaine reponse;
    gadgets->TraiterAppelGadget(c.Parametres, reponse);
    if (c.Erreur == -2) {
      EXPECT_EQ(reponse, u"") << c.Cas;
      continue;
    }
    const IXMLNode racine = Racine(reponse);
    EXPECT_EQ(racine.NomNoeud(), u"Racine") << c.Cas;
    const IXMLNode erreur = racine.SelectionnerNoeud(u"Erreur");
    if (c.Erreur > 0) {
      ASSERT_TRUE(erreur) << c.Cas << " " << VersUtf8(reponse);
      Chaine g;
      EXPECT_TRUE(erreur.LireAttribut(u"G", g));
      EXPECT_EQ(g, UIntToStr(static_cast<uint32_t>(c.Erreur))) << c.Cas;
      const char16_t* textes[] = {u"", u"Nouvelle version disponible. <br>Vous devez mettre à jour votre gadget.",
                                  u"Vous devez réinstaller votre gadget.",
                                  u"Le cahier de textes est actuellement indisponible"};
      EXPECT_EQ(erreur.Texte(), textes[c.Erreur]) << c.Cas;
      EXPECT_EQ(racine.NombreEnfants(), 1) << c.Cas;
      continue;
    }
    EXPECT_FALSE(erreur) << c.Cas << " " << VersUtf8(reponse);
    EXPECT_TRUE(racine.SelectionnerNoeud(u"PremiereDate")) << c.Cas;
    // The pupil's lesson book: his homework of the span and the entries.
    EXPECT_GT(racine.SelectionnerNoeuds(u"ListeTravauxAFaire/TravailAFaire").size(), 0u) << c.Cas;
    EXPECT_TRUE(racine.SelectionnerNoeud(u"ListeCahierDeTextes")) << c.Cas;
    EXPECT_TRUE(racine.SelectionnerNoeud(u"Ferie")) << c.Cas;
    EXPECT_EQ(bool(racine.SelectionnerNoeud(u"Info")), c.Info) << c.Cas;
    if (c.Info) {
      EXPECT_EQ(racine.SelectionnerNoeud(u"Info").Texte(), u"mise à jour gadget disponible");
    }
  }

  // The tab unpublished: error 3 for a gadget that is otherwise right.
  {
    TOngletGadget retire(false);
    Chaine reponse;
    gadgets->TraiterAppelGadget(Parametres(u"1.2.1", 0, 3, ident), reponse);
    Chaine g;
    EXPECT_TRUE(Racine(reponse).SelectionnerNoeud(u"Erreur").LireAttribut(u"G", g)) << VersUtf8(reponse);
    EXPECT_EQ(g, u"3");
  }
  // The base's registry built without the page layer, which draws the
  // lesson book: error 3 too.
  {
    TRegistreSansPages sansPages;
    Chaine reponse;
    gadgets->TraiterAppelGadget(Parametres(u"1.2.1", 0, 3, ident), reponse);
    Chaine g;
    EXPECT_TRUE(Racine(reponse).SelectionnerNoeud(u"Erreur").LireAttribut(u"G", g)) << VersUtf8(reponse);
    EXPECT_EQ(g, u"3");
  }
}

// The span: 28 days from now, one more per holiday day met.
TEST(GestionnaireGadgets, QuatreSemainesPlusLesVacances) {
  TCleFixe cle;
  const uint32_t eleve = Eleve();
  ASSERT_NE(eleve, 0u);
  TOngletGadget onglet(true);
  const struct {
    TDateTime Instant;
    const char16_t* Debut;
    const char16_t* Fin;
  } cas[] = {
      // No holiday from 12 November to 10 December.
      {PagesEssai::InstantEssai(), u"12/11/2025 14:30:00", u"10/12/2025 14:30:00"},
      // Monday 10 November: the holiday of Tuesday 11 adds a day.
      {EncodeDate(2025, 11, 10) + EncodeTime(8, 0, 0, 0), u"10/11/2025 08:00:00", u"09/12/2025 08:00:00"},
      // 1 December: the sixteen days of the Christmas holidays.
      {EncodeDate(2025, 12, 1) + EncodeTime(10, 0, 0, 0), u"01/12/2025 10:00:00", u"14/01/2026 10:00:00"},
  };
  for (const auto& c : cas) {
    PagesEssai::TBaseEssaiCourante courante(c.Instant);
    IPtr<TGestionnaireGadgets> gadgets(new TGestionnaireGadgets(nullptr));
    Chaine reponse;
    gadgets->TraiterAppelGadget(
        Parametres(u"1.2.1", 0, 3, PagesEssai::Base().XiEleve()->GetIdentDeNumero(eleve)), reponse);
    const IXMLNode racine = Racine(reponse);
    EXPECT_EQ(racine.SelectionnerNoeud(u"PremiereDate").Texte(), c.Debut) << VersUtf8(reponse).substr(0, 300);
    EXPECT_EQ(racine.SelectionnerNoeud(u"DerniereDate").Texte(), c.Fin);
  }
}

}  // namespace GestionnaireGadgetsTest

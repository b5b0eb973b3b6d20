// The documents that the establishment publishes, on the test base with the
// real external-file service in a program folder of its own: a file
// document's file named by its label, read back and found out of step with
// its row, a web link that keeps no file, the address taken from the file's
// name, renamings that change the row and the file together or neither,
// labels that would leave the files' folder, the unique label, the
// deletions with their links to news items and events, and the
// registrations beside the main server's proxies. The two document-link
// services are recording doubles that delete the rows they are handed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/FluxSerialisable.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/communication/ImplServiceCP_FichierExterne.h"
#include "services/communication/ImplServiceTrv_DocJointEtablissement.h"
#include "services/communication/ImplServiceTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "services/communication/ImplServiceTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/ServiceTrv_DocJointEtablissement.h"
#include "services/interfaces/ServiceTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "services/interfaces/ServiceTrv_InternetRelationEvenementDocJointEtablissement.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DossiersFichiersExternesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/EssaiFichiersExternes.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/communication/TableTrv_DocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetEvenement.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"
#include "tables/communication/TableTrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/communication/TableTrv_InternetRelationEvenementDocJointEtablissement.h"

namespace ServicesDocJointEtablissementTest {

namespace fs = std::filesystem;
using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::CreerLigne;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;

const Chaine cInexistant = u"Article inexistant";
const Chaine cDesynchronise = u"Le fichier physique est desynchronisé des informations de la base";

class DocsEtablissement : public TEssaiFichiersExternes {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(
        PreparerFichiersExternes("/tmp/mk-docs-etablissement-XXXXXX", {{7, u"DocJointEtablissement\\1", {}}}));
    SimulerLiens();
    CreerService<TServiceFichierExterne>(B->Liste(), &Base(), B->NetBase());
    CreerService<TServiceDocJointEtablissement>(B->Liste(), &Base(), B->NetBase());
    S = ServicesInvocables::Service<IServiceDocJointEtablissement>(B->Liste());
    Serveur = ServicesInvocables::Service<IServiceDocJointEtablissementServeur>(B->Liste());
  }
  void TearDown() override {
    S = nullptr;
    Serveur = nullptr;
    LibererFichiersExternes();
  }

  // The two document-link services delete, through their tables, the rows
  // their array deletion is handed; each call first notes whether the
  // document's row and file were still there.
  void SimulerLiens() {
    SimulerLiens(DescriptionServiceInternetRelationActualiteDocJointEtablissement,
                 *Base().XiInternetRelationActualiteDocJointEtablissement());
    SimulerLiens(DescriptionServiceInternetRelationEvenementDocJointEtablissement,
                 *Base().XiInternetRelationEvenementDocJointEtablissement());
  }
  void SimulerLiens(const TDescriptionService& ADescription, TXiClientServeur_& ALiens) {
    D->Simuler(ADescription, [this, &ADescription, &ALiens](int32_t ASlot, void* const* A) {
      if (!Methode(ADescription, ASlot, u"SupprimerTableau")) return;
      NoterDocument();
      for (uint32_t lien : Tableau(A, 1)) ALiens.Supprimer(lien);
    });
  }
  void NoterDocument() {
    Vus.push_back(std::string(Documents().NbArticles() != 0 ? "document" : "sans document") + "," +
                  (Fichiers().NbArticles() != 0 ? "fichier" : "sans fichier"));
  }

  TXiDocJointEtablissement& Documents() const { return *Base().XiDocJointEtablissement(); }
  TXiFichierExterne& Fichiers() const { return *Base().XiFichierExterne(); }
  TypeDocJointEtablissement Document(uint32_t ANumero) const { return Lire(Documents(), ANumero); }
  TypeFichierExterne FichierDe(uint32_t ADocument) const {
    return Lire(Fichiers(), Document(ADocument).LienExterne.NumeroFichierExterne);
  }
  fs::path Racine() const { return Programme / "DocJointEtablissement" / "1"; }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Documents(), &Fichiers(),
                                     Base().XiInternetRelationActualiteDocJointEtablissement(),
                                     Base().XiInternetRelationEvenementDocJointEtablissement()});
  }

  uint32_t Publier(const Chaine& ALibelle, const std::string& AOctets, const Chaine& AAdresse = Chaine()) {
    uint32_t numero = 0;
    auto flux = FluxEssai(AOctets);
    S->CreerPieceJointe(AAdresse, ALibelle, flux.get(), numero);
    return numero;
  }
  uint32_t Lien(const Chaine& ALibelle, const Chaine& AAdresse) {
    TypeLienExterne lien{DJ_URL, ALibelle, AAdresse, 0};
    uint32_t numero = 0;
    S->Creer(lien, numero);
    return numero;
  }
  std::string Lu(uint32_t ANumero) {
    TFluxSerialisable* flux = nullptr;
    EXPECT_EQ(Serveur->RecupererSurLeClient(ANumero, flux), nullptr);
    if (flux != nullptr) EXPECT_EQ(flux->GetPosition(), 0);
    return ContenuFluxEssai(flux);
  }
  // A news item and an event (rows the link tables refer to), and links of
  // the document to them.
  // Titles are unique.
  uint32_t Actualite() {
    TypeInternetInfosDiverses actualite{};
    actualite.Titre = u"Actualité " + UIntToStr(Base().XiInternetInfosDiverses()->NbArticles() + 1);
    return LigneBrute(*Base().XiInternetInfosDiverses(), actualite);
  }
  uint32_t Evenement() { return LigneBrute(*Base().XiInternetEvenement(), TypeInternetEvenement{}); }
  uint32_t LierActualite(uint32_t ADocument, uint32_t AActualite) {
    return CreerLigne<TypeInternetRelationActualiteDocJointEtablissement>(
        *Base().XiInternetRelationActualiteDocJointEtablissement(),
        [&](TypeInternetRelationActualiteDocJointEtablissement& A) {
          A.NumeroDocJointEtablissement = ADocument;
          A.NumeroInternetActualite = AActualite;
        });
  }
  uint32_t LierEvenement(uint32_t ADocument, uint32_t AEvenement) {
    return CreerLigne<TypeInternetRelationEvenementDocJointEtablissement>(
        *Base().XiInternetRelationEvenementDocJointEtablissement(),
        [&](TypeInternetRelationEvenementDocJointEtablissement& A) {
          A.NumeroDocJointEtablissement = ADocument;
          A.NumeroInternetEvenement = AEvenement;
        });
  }

  IPtr<IServiceDocJointEtablissement> S;
  IPtr<IServiceDocJointEtablissementServeur> Serveur;
  std::vector<std::string> Vus;
};

TEST_F(DocsEtablissement, FichierNommeParSonLibelleEtLu) {
  const uint32_t numero = Publier(u"Règlement intérieur.pdf", "%PDF-1.4 règlement");
  const TypeDocJointEtablissement document = Document(numero);
  EXPECT_EQ(document.LienExterne.NatureDocument, DJ_Fichier);
  EXPECT_EQ(document.LienExterne.LibellePublie, u"Règlement intérieur.pdf");
  // Without an address, the label stands for it.
  EXPECT_EQ(document.LienExterne.AdressePhysique, u"Règlement intérieur.pdf");
  const TypeFichierExterne fichier = FichierDe(numero);
  EXPECT_EQ(fichier.Genre, 7u);
  EXPECT_EQ(fichier.CheminRelatif, u"Règlement intérieur.pdf");
  EXPECT_EQ(LireFichierEssai(Racine() / "Règlement intérieur.pdf"), "%PDF-1.4 règlement");
  EXPECT_EQ(Lu(numero), "%PDF-1.4 règlement");

  const uint32_t autre = Publier(u"menu.pdf", "menu", u"C:\\Cantine\\menu de mai.pdf");
  EXPECT_EQ(Document(autre).LienExterne.AdressePhysique, u"C:\\Cantine\\menu de mai.pdf");
  EXPECT_EQ(FichierDe(autre).CheminRelatif, u"menu.pdf");
  EXPECT_TRUE(D->Journal().empty());
}

TEST_F(DocsEtablissement, ContenuRemplaceEtAdresseTireeDuNomDuFichier) {
  const uint32_t numero = Publier(u"Sorties\\plan.pdf", "v1", u"D:\\plan d'accès.pdf");
  EXPECT_EQ(LireFichierEssai(Racine() / "Sorties" / "plan.pdf"), "v1");
  auto flux = FluxEssai("version 2");
  S->Modifier(numero, Chaine(), flux.get());
  // The file's name, without the folders of its relative path.
  EXPECT_EQ(Document(numero).LienExterne.AdressePhysique, u"plan.pdf");
  EXPECT_EQ(Document(numero).LienExterne.LibellePublie, u"Sorties\\plan.pdf");
  EXPECT_EQ(FichierDe(numero).CheminRelatif, u"Sorties\\plan.pdf");
  EXPECT_EQ(LireFichierEssai(Racine() / "Sorties" / "plan.pdf"), "version 2");
  EXPECT_EQ(Lu(numero), "version 2");

  flux = FluxEssai("version 3");
  S->Modifier(numero, u"E:\\plan.pdf", flux.get());
  EXPECT_EQ(Document(numero).LienExterne.AdressePhysique, u"E:\\plan.pdf");
  EXPECT_EQ(Lu(numero), "version 3");
  EXPECT_EQ(MessageDe([&] { S->Modifier(numero + 1, Chaine(), flux.get()); }), cInexistant);
}

TEST_F(DocsEtablissement, LienSansFichier) {
  const uint32_t numero = Lien(u"Le site du lycée", u"https://lycee.exemple.fr");
  const TypeDocJointEtablissement document = Document(numero);
  EXPECT_EQ(document.LienExterne.NatureDocument, DJ_URL);
  EXPECT_EQ(document.LienExterne.LibellePublie, u"Le site du lycée");
  EXPECT_EQ(document.LienExterne.AdressePhysique, u"https://lycee.exemple.fr");
  EXPECT_EQ(document.LienExterne.NumeroFichierExterne, 0u);
  EXPECT_EQ(Fichiers().NbArticles(), 0u);

  // A link has no file to replace or to read.
  const std::string avant = Etat();
  auto flux = FluxEssai("contenu");
  EXPECT_EQ(MessageDe([&] { S->Modifier(numero, u"https://ailleurs.fr", flux.get()); }), u"Article Inexistant");
  EXPECT_EQ(Etat(), avant);
  TFluxSerialisable* lu = nullptr;
  EXPECT_EQ(MessageDe([&] { Serveur->RecupererSurLeClient(numero, lu); }), u"L'article n'existe pas dans la base");
  EXPECT_EQ(lu, nullptr);
  EXPECT_EQ(Etat(), avant);
  EXPECT_FALSE(fs::exists(Racine()));
}

TEST_F(DocsEtablissement, FichierChangeSurLeDisqueOuDocumentAbsent) {
  const uint32_t numero = Publier(u"agenda.pdf", "agenda");
  std::ofstream(Racine() / "agenda.pdf", std::ios::binary | std::ios::trunc) << "autre chose";
  TFluxSerialisable* flux = nullptr;
  EXPECT_EQ(MessageDe([&] { Serveur->RecupererSurLeClient(numero, flux); }), cDesynchronise);
  EXPECT_EQ(flux, nullptr);
  // The document is asked for before any file is read.
  for (const uint32_t absent : {0u, numero + 1}) {
    EXPECT_EQ(MessageDe([&] { Serveur->RecupererSurLeClient(absent, flux); }), cInexistant) << absent;
    EXPECT_EQ(flux, nullptr);
  }
}

TEST_F(DocsEtablissement, RenommageDuFichierAvecSonLibelle) {
  const uint32_t fichier = Publier(u"cantine.pdf", "menus");
  const uint32_t lien = Lien(u"ENT", u"https://ent.exemple.fr");
  S->ModifierLibellePublie(fichier, u"Menus de la cantine.pdf");
  EXPECT_EQ(Document(fichier).LienExterne.LibellePublie, u"Menus de la cantine.pdf");
  // The address given at creation stays.
  EXPECT_EQ(Document(fichier).LienExterne.AdressePhysique, u"cantine.pdf");
  EXPECT_EQ(FichierDe(fichier).CheminRelatif, u"Menus de la cantine.pdf");
  EXPECT_FALSE(fs::exists(Racine() / "cantine.pdf"));
  EXPECT_EQ(LireFichierEssai(Racine() / "Menus de la cantine.pdf"), "menus");
  EXPECT_EQ(Lu(fichier), "menus");

  // A link's label alone.
  const std::string fichiers = TBaseServicesEssai::Etat({&Fichiers()});
  S->ModifierLibellePublie(lien, u"Espace numérique");
  EXPECT_EQ(Document(lien).LienExterne.LibellePublie, u"Espace numérique");
  EXPECT_EQ(Document(lien).LienExterne.AdressePhysique, u"https://ent.exemple.fr");
  EXPECT_EQ(TBaseServicesEssai::Etat({&Fichiers()}), fichiers);
  EXPECT_EQ(MessageDe([&] { S->ModifierLibellePublie(lien + 1, u"x"); }), cInexistant);
}

TEST_F(DocsEtablissement, RenommageRefuseNeChangeNiLaLigneNiLeFichier) {
  const uint32_t numero = Publier(u"a.pdf", "a");
  Publier(u"b.pdf", "b");
  Lien(u"c.pdf", u"https://c.exemple.fr");
  // A file on disk that no row describes takes the name.
  std::ofstream(Racine() / "pris.pdf", std::ios::binary) << "pris";
  const struct {
    const char* nom;
    Chaine libelle;
    Chaine message;
  } cas[] = {
      {"hors du dossier", u"..\\x.pdf", u"Erreur indéterminée (..\\x.pdf)"},
      {"hors du dossier en /", u"../x.pdf", u"Erreur indéterminée (../x.pdf)"},
      {"nom déjà sur le disque", u"pris.pdf", u"Erreur lors du renommage du fichier physique"},
      // The file is moved, no folder made for it.
      {"dossier absent", u"Archives\\a.pdf", u"Erreur lors du renommage du fichier physique"},
      {"libellé d'un lien", u"c.pdf", u"Erreur : modification de l'article impossible"},
      {"libellé d'un fichier", u"b.pdf", u"Erreur : modification de l'article impossible"},
  };
  const std::string avant = Etat();
  for (const auto& c : cas) {
    EXPECT_EQ(MessageDe([&] { S->ModifierLibellePublie(numero, c.libelle); }), c.message) << c.nom;
    EXPECT_EQ(Etat(), avant) << c.nom;
    EXPECT_EQ(LireFichierEssai(Racine() / "a.pdf"), "a") << c.nom;
    EXPECT_EQ(LireFichierEssai(Racine() / "pris.pdf"), "pris") << c.nom;
  }
  EXPECT_FALSE(fs::exists(Programme / "DocJointEtablissement" / "x.pdf"));
  EXPECT_EQ(Lu(numero), "a");
}

TEST_F(DocsEtablissement, LibellesHorsDuDossierRefusesSansRienStocker) {
  const std::string avant = Etat();
  for (const Chaine nom : {u"..\\x.pdf", u"../x.pdf", u"..\\..\\programme\\x.pdf"}) {
    // The external files' guard names the refused name.
    EXPECT_EQ(MessageDe([&] { Publier(nom, "intrus"); }), u"Erreur indéterminée (" + nom + u")") << VersUtf8(nom);
    EXPECT_EQ(Etat(), avant) << VersUtf8(nom);
  }
  EXPECT_FALSE(fs::exists(Programme / "DocJointEtablissement" / "x.pdf"));
  EXPECT_FALSE(fs::exists(Programme / "x.pdf"));
  EXPECT_FALSE(fs::exists(Racine()));
}

TEST_F(DocsEtablissement, LibelleUniqueRefuseSansRienStocker) {
  const uint32_t fichier = Publier(u"plan.pdf", "plan");
  Lien(u"site", u"https://exemple.fr");
  const std::string avant = Etat();
  const struct {
    const char* nom;
    std::function<void()> appel;
  } cas[] = {
      {"fichier sous le libellé d'un fichier", [&] { Publier(u"plan.pdf", "autre plan"); }},
      // Refused before its file is written: no file is left on disk.
      {"fichier sous le libellé d'un lien", [&] { Publier(u"site", "page"); }},
      {"lien sous le libellé d'un fichier", [&] { Lien(u"plan.pdf", u"https://exemple.fr/plan"); }},
      {"lien sous le libellé d'un lien", [&] { Lien(u"site", u"https://ailleurs.fr"); }},
  };
  for (const auto& c : cas) {
    EXPECT_THROW(c.appel(), EExceptionCreationImpossible) << c.nom;
    EXPECT_EQ(Etat(), avant) << c.nom;
  }
  EXPECT_EQ(LireFichierEssai(Racine() / "plan.pdf"), "plan");
  EXPECT_FALSE(fs::exists(Racine() / "site"));
  EXPECT_EQ(Lu(fichier), "plan");
}

// The base's size limit of the establishment's documents, in KiB: a file
// of the limit is stored, one byte more is refused with the limit named
// and changes nothing (no row, no file, the replaced content kept), in a
// new document and in a replaced one. The default limit is 10,240 KiB;
// with a limit of 0, only an empty file is taken.
TEST_F(DocsEtablissement, TailleMaximaleDesDocuments) {
  const uint32_t existant = Publier(u"existant.pdf", "v1");
  const struct {
    const char* nom;
    int32_t limite;
    size_t taille;
    bool stocke;
  } cas[] = {
      {"à la limite", 2, 2048, true},
      {"un octet de trop", 2, 2049, false},
      {"bien au-delà", 2, 100000, false},
      {"limite nulle, fichier vide", 0, 0, true},
      {"limite nulle, un octet", 0, 1, false},
      {"limite par défaut atteinte", 10240, 10485760, true},
      {"limite par défaut dépassée", 10240, 10485761, false},
  };
  int rang = 0;
  for (const auto& c : cas) {
    Base().ParametresConfiguration()->SetTailleMaxDocJointEtablissement(c.limite);
    const std::string contenu(c.taille, 'x');
    const std::string refus = "Le document ne peut pas être enregistré : les documents de l'établissement font " +
                              std::to_string(c.limite) + " Ko au plus.";
    const Chaine libelle = u"document " + IntToStr(++rang) + u".pdf";
    const std::string avant = Etat();
    if (c.stocke) {
      const uint32_t numero = Publier(libelle, contenu);
      EXPECT_EQ(LireFichierEssai(Racine() / VersUtf8(libelle)).size(), c.taille) << c.nom;
      S->Supprimer(numero);
    } else {
      EXPECT_EQ(VersUtf8(MessageDe([&] { Publier(libelle, contenu); })), refus) << c.nom;
      EXPECT_EQ(Etat(), avant) << c.nom;
      EXPECT_FALSE(fs::exists(Racine() / VersUtf8(libelle))) << c.nom;
    }
    auto flux = FluxEssai(contenu);
    if (c.stocke) {
      S->Modifier(existant, Chaine(), flux.get());
      EXPECT_EQ(Lu(existant).size(), c.taille) << c.nom;
    } else {
      const std::string lu = Lu(existant);
      const std::string avantModification = Etat();
      EXPECT_EQ(VersUtf8(MessageDe([&] { S->Modifier(existant, u"ailleurs.pdf", flux.get()); })), refus) << c.nom;
      EXPECT_EQ(Etat(), avantModification) << c.nom;
      EXPECT_TRUE(Lu(existant) == lu) << c.nom;
    }
  }
}

TEST_F(DocsEtablissement, SuppressionDesLiensDuDocumentPuisDuFichier) {
  const uint32_t numero = Publier(u"sortie.pdf", "sortie");
  const uint32_t garde = Publier(u"garde.pdf", "garde");
  const uint32_t a1 = Actualite();
  const uint32_t a2 = Actualite();
  const uint32_t e1 = Evenement();
  const uint32_t r1 = LierActualite(numero, a1);
  const uint32_t r2 = LierActualite(numero, a2);
  const uint32_t r3 = LierEvenement(numero, e1);
  // Another document's links stay.
  const uint32_t autre = LierActualite(garde, a1);
  ASSERT_NE(r1 * r2 * r3 * autre, 0u);
  const uint32_t fichier = Document(numero).LienExterne.NumeroFichierExterne;

  S->Supprimer(numero);
  EXPECT_EQ(D->Journal(),
            (std::vector<std::string>{
                "IServiceInternetRelationActualiteDocJointEtablissement.SupprimerTableau(" + Liste({r1, r2}) + ",0)",
                "IServiceInternetRelationEvenementDocJointEtablissement.SupprimerTableau(" + Liste({r3}) + ",0)"}));
  // The links go while the document and its file are still there.
  EXPECT_EQ(Vus, (std::vector<std::string>{"document,fichier", "document,fichier"}));
  EXPECT_FALSE(Documents().ArticleExiste(numero));
  EXPECT_FALSE(Fichiers().ArticleExiste(fichier));
  EXPECT_FALSE(fs::exists(Racine() / "sortie.pdf"));
  EXPECT_EQ(Base().XiInternetRelationActualiteDocJointEtablissement()->NbArticles(), 1u);
  EXPECT_EQ(Base().XiInternetRelationEvenementDocJointEtablissement()->NbArticles(), 0u);
  EXPECT_EQ(Lu(garde), "garde");
  EXPECT_EQ(MessageDe([&] { S->Supprimer(numero); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->Supprimer(0); }), cInexistant);
  EXPECT_EQ(D->Journal().size(), 2u);
}

TEST_F(DocsEtablissement, SuppressionParLesServicesDesLiens) {
  // The link services themselves in the doubles' place.
  CreerService<TServiceInternetRelationActualiteDocJointEtablissement>(B->Liste(), &Base(), B->NetBase());
  CreerService<TServiceInternetRelationEvenementDocJointEtablissement>(B->Liste(), &Base(), B->NetBase());
  const auto actualites =
      ServicesInvocables::Service<IServiceInternetRelationActualiteDocJointEtablissement>(B->Liste());
  const auto evenements =
      ServicesInvocables::Service<IServiceInternetRelationEvenementDocJointEtablissement>(B->Liste());
  const uint32_t numero = Publier(u"sortie.pdf", "sortie");
  const uint32_t garde = Publier(u"garde.pdf", "garde");
  const uint32_t a1 = Actualite();
  uint32_t lien = 0;
  actualites->Creer(numero, a1, lien);
  actualites->Creer(numero, Actualite(), lien);
  actualites->Creer(garde, a1, lien);
  evenements->Creer(numero, Evenement(), lien);
  const uint32_t fichier = Document(numero).LienExterne.NumeroFichierExterne;

  S->Supprimer(numero);
  EXPECT_FALSE(Documents().ArticleExiste(numero));
  EXPECT_FALSE(Fichiers().ArticleExiste(fichier));
  EXPECT_FALSE(fs::exists(Racine() / "sortie.pdf"));
  EXPECT_EQ(Base().XiInternetRelationActualiteDocJointEtablissement()->NumerosRelationsDeDocJoint(numero).Count(), 0);
  EXPECT_EQ(Base().XiInternetRelationActualiteDocJointEtablissement()->NumerosRelationsDeDocJoint(garde).Count(), 1);
  EXPECT_EQ(Base().XiInternetRelationEvenementDocJointEtablissement()->NbArticles(), 0u);
  EXPECT_EQ(Lu(garde), "garde");
  EXPECT_TRUE(D->Journal().empty());
}

TEST_F(DocsEtablissement, SuppressionRefuseeParUnLienNeChangeRien) {
  const uint32_t numero = Publier(u"sortie.pdf", "sortie");
  LierActualite(numero, Actualite());
  LierEvenement(numero, Evenement());
  const std::string avant = Etat();
  // The events' links refuse, after the news items' went.
  D->EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { S->Supprimer(numero); }), u"refusé");
  EXPECT_EQ(D->NombreAppels(), 2);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(Lu(numero), "sortie");
}

TEST_F(DocsEtablissement, SuppressionDUnLienSansFichier) {
  const uint32_t fichier = Publier(u"plan.pdf", "plan");
  const uint32_t numero = Lien(u"site", u"https://exemple.fr");
  const uint32_t r = LierActualite(numero, Actualite());
  const std::string fichiers = TBaseServicesEssai::Etat({&Fichiers()});
  S->Supprimer(numero);
  EXPECT_EQ(D->Journal(),
            (std::vector<std::string>{
                "IServiceInternetRelationActualiteDocJointEtablissement.SupprimerTableau(" + Liste({r}) + ",0)",
                "IServiceInternetRelationEvenementDocJointEtablissement.SupprimerTableau([],0)"}));
  EXPECT_FALSE(Documents().ArticleExiste(numero));
  EXPECT_EQ(TBaseServicesEssai::Etat({&Fichiers()}), fichiers);
  EXPECT_EQ(Lu(fichier), "plan");

  // A file document recorded without a file goes all the same.
  uint32_t sansFichier = 0;
  S->Creer(TypeLienExterne{DJ_Fichier, u"perdu.pdf", u"perdu.pdf", 0}, sansFichier);
  S->Supprimer(sansFichier);
  EXPECT_FALSE(Documents().ArticleExiste(sansFichier));
  EXPECT_EQ(TBaseServicesEssai::Etat({&Fichiers()}), fichiers);
}

TEST_F(DocsEtablissement, SuppressionDUnTableau) {
  const uint32_t a = Publier(u"a.pdf", "a");
  const uint32_t b = Lien(u"b", u"https://b.exemple.fr");
  const uint32_t c = Publier(u"c.pdf", "c");
  IPtr<IResultat> resultat;
  EXPECT_EQ(MessageDe([&] {
              resultat = S->SupprimerTableau({a, 999, b}, OOT_AnnulerSiErreur);
            }),
            u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_FALSE(Documents().ArticleExiste(a));
  EXPECT_TRUE(Documents().ArticleExiste(b));
  resultat = S->SupprimerTableau({b, 999, c}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(ResultatsServicesEssai::Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Documents().NbArticles(), 0u);
  EXPECT_EQ(Fichiers().NbArticles(), 0u);
  EXPECT_FALSE(fs::exists(Racine() / "c.pdf"));
}

TEST_F(DocsEtablissement, InscriptionsAupresDuServeurPrincipal) {
  const IPtr<IProxyServiceInvocable> serveur =
      Supports<IProxyServiceInvocable>(B->Liste()->Proxy(IServiceDocJointEtablissementServeur::IID).get());
  ASSERT_TRUE(serveur);
  EXPECT_EQ(serveur->GetTypesClient(), 8);
  EXPECT_EQ(DescriptionServiceDocJointEtablissementServeur.Methodes[0].Options, 12);
  const IPtr<IProxyServiceInvocable> service =
      Supports<IProxyServiceInvocable>(B->Liste()->Proxy(IServiceDocJointEtablissement::IID).get());
  ASSERT_TRUE(service);
  EXPECT_EQ(service->GetTypesClient(), 10);

  // A list that holds the main server's proxies keeps its document service;
  // the documents' files are read here all the same.
  const uint32_t numero = Publier(u"plan.pdf", "plan");
  TDoublesServices principal(B->Liste());
  principal.Simuler(DescriptionServiceDocJointEtablissement);
  principal.Simuler(DescriptionServiceDocJointEtablissementServeur);
  CreerService<TServiceDocJointEtablissement>(B->Liste(), &Base(), B->NetBase());
  ServicesInvocables::Service<IServiceDocJointEtablissement>(B->Liste())->ModifierLibellePublie(numero, u"x.pdf");
  EXPECT_EQ(principal.Journal(), (std::vector<std::string>{"IServiceDocJointEtablissement.ModifierLibellePublie(" +
                                                           std::to_string(numero) + ",\"x.pdf\")"}));
  EXPECT_EQ(Document(numero).LienExterne.LibellePublie, u"plan.pdf");
  TFluxSerialisable* flux = nullptr;
  EXPECT_EQ(
      ServicesInvocables::Service<IServiceDocJointEtablissementServeur>(B->Liste())->RecupererSurLeClient(numero, flux),
      nullptr);
  EXPECT_EQ(ContenuFluxEssai(flux), "plan");
  EXPECT_EQ(principal.NombreAppels(), 1);
}

}  // namespace ServicesDocJointEtablissementTest

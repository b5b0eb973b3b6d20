// The documents attached to lesson contents and homework, on the test base
// with the real external-file service in a program folder of its own: a
// file document's file under its teacher's folder, read back and found out
// of step with its row, a replaced file put back when the document cannot
// be written, a kept file that a later document of its name leaves alone,
// a web link that keeps no file, names that would leave the teacher's
// folder, the deletions with and without the external-file service, the
// element and binder made around a new document, and the registrations.
// The lesson-book entries, contents, homework, progression folders and the
// link services are recording doubles that make or delete the rows they
// are asked for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/FluxSerialisable.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/communication/ImplServiceCP_FichierExterne.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
#include "services/interfaces/ServiceTrv_DocumentJoint.h"
#include "services/interfaces/ServiceTrv_DossierProgression.h"
#include "services/interfaces/ServiceTrv_RelationCahierDeTexteElement.h"
#include "services/interfaces/ServiceTrv_RelationDocumentJointTAF.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgressionElement.h"
#include "services/interfaces/ServiceTrv_TravailAFaire.h"
#include "services/lesson-book/ImplServiceTrv_DocumentJoint.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DossiersFichiersExternesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/EssaiFichiersExternes.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/RefusModificationsEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

namespace ServicesDocumentsJointsTest {

namespace fs = std::filesystem;
using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;

const Chaine cInexistant = u"Article inexistant";

class DocumentsJoints : public TEssaiFichiersExternes {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PreparerFichiersExternes("/tmp/mk-documents-joints-XXXXXX", {{1, u"DocJoint\\1", {}}}));
    SimulerElements();
    CreerService<TServiceFichierExterne>(B->Liste(), &Base(), B->NetBase());
    CreerService<TServiceDocumentJoint>(B->Liste(), &Base(), B->NetBase());
    S = ServicesInvocables::Service<IServiceDocumentJoint>(B->Liste());
    Serveur = ServicesInvocables::Service<IServiceDocumentJointServeur>(B->Liste());
    // The teacher of ident 42 names the folder of his files.
    TypeProfesseur professeur;
    Base().XiProfesseur()->InitialiserArticle(professeur);
    professeur.Nom = u"MARTIN";
    professeur.Ident = 42;
    Professeur = Base().XiProfesseur()->CreerArticle(professeur);
    ASSERT_NE(Professeur, 0u);
    Cahier = LigneBrute(*Base().XiCahierDeTexte(), TypeCahierDeTexte{});
  }
  void TearDown() override {
    S = nullptr;
    Serveur = nullptr;
    LibererFichiersExternes();
  }

  // The element and binder services make the rows they are asked for; the
  // document links' service makes and deletes its rows.
  void SimulerElements() {
    D->Simuler(DescriptionServiceRelationDocumentJointTAF, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceRelationDocumentJointTAF, ASlot, u"Creer")) {
        TypeRelationDocumentJointTAF lien{};
        lien.NumeroDocumentJoint = *static_cast<const uint32_t*>(A[0]);
        lien.GenreElementCDT = *static_cast<const TypeGenreElementCDT*>(A[1]);
        lien.NumeroElementCDT = *static_cast<const uint32_t*>(A[2]);
        *static_cast<uint32_t*>(A[3]) = LigneBrute(*Base().XiRelationDocumentJointTAF(), lien);
      } else if (Methode(DescriptionServiceRelationDocumentJointTAF, ASlot, u"SupprimerTableau")) {
        for (uint32_t lien : Tableau(A, 1)) Base().XiRelationDocumentJointTAF()->Supprimer(lien);
      }
    });
    D->Simuler(DescriptionServiceContenuDeCours, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceContenuDeCours, ASlot, u"Creer"))
        *static_cast<uint32_t*>(A[3]) = LigneBrute(*Base().XiContenuDeCours(), TypeContenuDeCours{});
    });
    D->Simuler(DescriptionServiceTravailAFaire, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceTravailAFaire, ASlot, u"Creer"))
        *static_cast<uint32_t*>(A[3]) = LigneBrute(*Base().XiTravailAFaire(), TypeTravailAFaire{});
    });
    D->Simuler(DescriptionServiceCahierDeTexte, [this](int32_t ASlot, void* const* A) {
      if (Methode(DescriptionServiceCahierDeTexte, ASlot, u"Creer"))
        *static_cast<uint32_t*>(A[2]) = LigneBrute(*Base().XiCahierDeTexte(), TypeCahierDeTexte{});
    });
    D->Simuler(DescriptionServiceDossierProgression);
    D->Simuler(DescriptionServiceRelationCahierDeTexteElement);
    D->Simuler(DescriptionServiceRelationDossierProgressionElement);
  }

  TXiDocumentJoint& Documents() const { return *Base().XiDocumentJoint(); }
  TXiFichierExterne& Fichiers() const { return *Base().XiFichierExterne(); }
  TypeDocumentJoint Document(uint32_t ANumero) const { return Lire(Documents(), ANumero); }
  fs::path Racine() const { return Programme / "DocJoint" / "1"; }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Documents(), &Fichiers(), Base().XiRelationDocumentJointTAF(),
                                     Base().XiContenuDeCours(), Base().XiTravailAFaire(), Base().XiCahierDeTexte()});
  }

  uint32_t Joindre(const Chaine& ALibelle, const std::string& AOctets, TypeNatureLienExterne ANature = DJ_Fichier,
                   const Chaine& AAdresse = Chaine(), uint32_t ATravail = 0) {
    uint32_t numero = 0;
    auto flux = FluxEssai(AOctets);
    S->CreerPieceJointe(Professeur, AAdresse, ALibelle, flux.get(), ANature, ATravail, Cahier, numero);
    return numero;
  }

  IPtr<IServiceDocumentJoint> S;
  IPtr<IServiceDocumentJointServeur> Serveur;
  uint32_t Professeur = 0;
  uint32_t Cahier = 0;
};

TEST_F(DocumentsJoints, FichierDuProfesseurLuEtDesynchronise) {
  const uint32_t numero = Joindre(u"cours.pdf", "%PDF-1.4 cours");
  const TypeDocumentJoint document = Document(numero);
  EXPECT_EQ(document.NumeroProfesseur, Professeur);
  EXPECT_EQ(document.LienExterne.NatureDocument, DJ_Fichier);
  EXPECT_EQ(document.LienExterne.LibellePublie, u"cours.pdf");
  // Without an address, the published name stands for it.
  EXPECT_EQ(document.LienExterne.AdressePhysique, u"cours.pdf");
  const TypeFichierExterne fichier = Lire(Fichiers(), document.LienExterne.NumeroFichierExterne);
  EXPECT_EQ(fichier.Genre, 1u);
  EXPECT_EQ(fichier.CheminRelatif, u"42\\cours.pdf");
  EXPECT_EQ(LireFichierEssai(Racine() / "42" / "cours.pdf"), "%PDF-1.4 cours");

  TFluxSerialisable* flux = nullptr;
  EXPECT_EQ(Serveur->RecupererSurLeClient(numero, flux), nullptr);
  ASSERT_NE(flux, nullptr);
  EXPECT_EQ(flux->GetPosition(), 0);
  EXPECT_EQ(ContenuFluxEssai(flux), "%PDF-1.4 cours");

  std::ofstream(Racine() / "42" / "cours.pdf", std::ios::binary | std::ios::trunc) << "%PDF-1.4 autre";
  flux = nullptr;
  EXPECT_EQ(MessageDe([&] { Serveur->RecupererSurLeClient(numero, flux); }),
            u"Le fichier physique est desynchronisé des informations de la base");
  EXPECT_EQ(flux, nullptr);
  EXPECT_EQ(MessageDe([&] { Serveur->RecupererSurLeClient(numero + 1, flux); }), cInexistant);
}

TEST_F(DocumentsJoints, AdresseDonneeGardeeEtFichierRemplace) {
  const uint32_t numero = Joindre(u"plan.odt", "v1", DJ_Fichier, u"C:\\Mes documents\\plan.odt");
  EXPECT_EQ(Document(numero).LienExterne.AdressePhysique, u"C:\\Mes documents\\plan.odt");
  auto flux = FluxEssai("version 2");
  S->Modifier(numero, u"D:\\plan.odt", flux.get());
  EXPECT_EQ(Document(numero).LienExterne.AdressePhysique, u"D:\\plan.odt");
  EXPECT_EQ(LireFichierEssai(Racine() / "42" / "plan.odt"), "version 2");
  TFluxSerialisable* lu = nullptr;
  Serveur->RecupererSurLeClient(numero, lu);
  EXPECT_EQ(ContenuFluxEssai(lu), "version 2");

  S->ModifierLibellePublie(numero, u"plan final.odt");
  EXPECT_EQ(Document(numero).LienExterne.LibellePublie, u"plan final.odt");
  EXPECT_EQ(Lire(Fichiers(), Document(numero).LienExterne.NumeroFichierExterne).CheminRelatif, u"42\\plan final.odt");
  EXPECT_FALSE(fs::exists(Racine() / "42" / "plan.odt"));
  EXPECT_EQ(LireFichierEssai(Racine() / "42" / "plan final.odt"), "version 2");
}

// The document's row refused after its file was rewritten: the whole change
// is undone, the file's old content included.
TEST_F(DocumentsJoints, FichierRemisQuandLeDocumentEstRefuse) {
  const uint32_t numero = Joindre(u"plan.odt", "version 1");
  const std::string avant = Etat();
  auto* refus = new TRefusModificationsEssai(&Documents());
  Documents().AjouterHook(refus);
  auto flux = FluxEssai("version 2");
  EXPECT_EQ(MessageDe([&] { S->Modifier(numero, u"D:\\plan.odt", flux.get()); }),
            u"Erreur : modification de l'article impossible");
  refus->Arme = false;
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(LireFichierEssai(Racine() / "42" / "plan.odt"), "version 1");
  TFluxSerialisable* lu = nullptr;
  Serveur->RecupererSurLeClient(numero, lu);
  EXPECT_EQ(ContenuFluxEssai(lu), "version 1");
}

// A document deleted without its file leaves the file on disk; later
// documents of the same name keep it and get files of their own.
TEST_F(DocumentsJoints, FichierGardeNonEcraseParUnHomonyme) {
  const uint32_t premier = Joindre(u"cours.pdf", "premier");
  S->Supprimer(premier, false, false);
  for (const auto& [contenu, nom] : {std::pair<std::string, std::string>{"second", "cours (2).pdf"},
                                     std::pair<std::string, std::string>{"troisieme", "cours (3).pdf"}}) {
    const uint32_t numero = Joindre(u"cours.pdf", contenu);
    const TypeDocumentJoint document = Document(numero);
    EXPECT_EQ(document.LienExterne.LibellePublie, u"cours.pdf");
    EXPECT_EQ(document.LienExterne.AdressePhysique, u"cours.pdf");
    EXPECT_EQ(VersUtf8(Lire(Fichiers(), document.LienExterne.NumeroFichierExterne).CheminRelatif), "42\\" + nom);
    EXPECT_EQ(LireFichierEssai(Racine() / "42" / nom), contenu);
    TFluxSerialisable* lu = nullptr;
    Serveur->RecupererSurLeClient(numero, lu);
    EXPECT_EQ(ContenuFluxEssai(lu), contenu);
    // Deleted without its file in turn: the next one keeps it as well.
    S->Supprimer(numero, false, false);
  }
  EXPECT_EQ(LireFichierEssai(Racine() / "42" / "cours.pdf"), "premier");
  EXPECT_EQ(LireFichierEssai(Racine() / "42" / "cours (2).pdf"), "second");
}

TEST_F(DocumentsJoints, LienWebSansFichier) {
  const uint32_t numero = Joindre(u"Le site", "ignoré", DJ_URL, u"https://exemple.fr/cours");
  const TypeDocumentJoint document = Document(numero);
  EXPECT_EQ(document.LienExterne.NatureDocument, DJ_URL);
  EXPECT_EQ(document.LienExterne.NumeroFichierExterne, 0u);
  EXPECT_EQ(document.LienExterne.AdressePhysique, u"https://exemple.fr/cours");
  EXPECT_EQ(Fichiers().NbArticles(), 0u);
  EXPECT_FALSE(fs::exists(Racine()));

  const std::string avant = Etat();
  auto flux = FluxEssai("contenu");
  EXPECT_EQ(MessageDe([&] { S->Modifier(numero, u"https://ailleurs.fr", flux.get()); }), u"Article Inexistant");
  EXPECT_EQ(Etat(), avant);

  // Renaming a link renames no file.
  S->ModifierLibellePublie(numero, u"Le site du cours");
  EXPECT_EQ(Document(numero).LienExterne.LibellePublie, u"Le site du cours");
  EXPECT_EQ(Fichiers().NbArticles(), 0u);
}

TEST_F(DocumentsJoints, NomsHorsDuDossierDuProfesseurRefuses) {
  const std::string avant = Etat();
  for (const Chaine nom : {u"..\\43\\x.pdf", u"../43/x.pdf"}) {
    // The external files' guard names the whole relative name.
    EXPECT_EQ(MessageDe([&] { Joindre(nom, "intrus"); }), u"Erreur indéterminée (42\\" + nom + u")") << VersUtf8(nom);
    EXPECT_EQ(Etat(), avant) << VersUtf8(nom);
  }
  EXPECT_FALSE(fs::exists(Racine() / "43"));
  EXPECT_FALSE(fs::exists(Programme / "DocJoint" / "43"));

  // A renaming towards another folder changes neither the row nor the file.
  const uint32_t numero = Joindre(u"a.pdf", "a");
  const std::string apres = Etat();
  EXPECT_EQ(MessageDe([&] { S->ModifierLibellePublie(numero, u"..\\43\\x.pdf"); }),
            u"Erreur indéterminée (42\\..\\43\\x.pdf)");
  EXPECT_EQ(Etat(), apres);
  EXPECT_EQ(LireFichierEssai(Racine() / "42" / "a.pdf"), "a");
}

TEST_F(DocumentsJoints, VerificationsAvantToutFichier) {
  const std::string avant = Etat();
  uint32_t numero = 0;
  auto flux = FluxEssai("x");
  const struct {
    const char* nom;
    uint32_t professeur, travail, cahier;
  } cas[] = {
      {"sans professeur", 0, 0, Cahier},
      {"sans cahier", Professeur, 0, 0},
      {"travail absent", Professeur, 999, Cahier},
      {"cahier absent", Professeur, 0, 999},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(MessageDe([&] {
                S->CreerPieceJointe(c.professeur, Chaine(), u"x.pdf", flux.get(), DJ_Fichier, c.travail, c.cahier,
                                    numero);
              }),
              cInexistant)
        << c.nom;
    EXPECT_EQ(MessageDe([&] { S->Creer(c.professeur, Chaine(), u"x.pdf", DJ_URL, 0, c.travail, c.cahier, numero); }),
              cInexistant)
        << c.nom;
    EXPECT_EQ(Etat(), avant) << c.nom;
  }
  EXPECT_FALSE(fs::exists(Racine() / "42" / "x.pdf"));
  EXPECT_EQ(MessageDe([&] { S->Creer(Professeur, Chaine(), u"x.pdf", DJ_Fichier, 999, 0, Cahier, numero); }),
            cInexistant);
  EXPECT_TRUE(D->Journal().empty());
}

TEST_F(DocumentsJoints, CreationLieeAuTravailEtAnnulee) {
  const uint32_t travail = LigneBrute(*Base().XiTravailAFaire(), TypeTravailAFaire{});
  const uint32_t numero = Joindre(u"fiche.pdf", "f", DJ_Fichier, Chaine(), travail);
  EXPECT_EQ(D->Journal(), (std::vector<std::string>{"IServiceRelationDocumentJointTAF.Creer(" + std::to_string(numero) +
                                                    ",1," + std::to_string(travail) + ")"}));
  // The link refused: neither the document nor its external-file row stays.
  const std::string avant = Etat();
  D->EchouerAuAppel(2, [] { throw Exception(u"refusé"); });
  uint32_t autre = 0;
  auto flux = FluxEssai("g");
  EXPECT_EQ(MessageDe([&] {
              S->CreerPieceJointe(Professeur, Chaine(), u"fiche2.pdf", flux.get(), DJ_Fichier, travail, Cahier, autre);
            }),
            u"refusé");
  EXPECT_EQ(Etat(), avant);
  EXPECT_FALSE(fs::exists(Racine() / "42" / "fiche2.pdf"));
}

TEST_F(DocumentsJoints, SuppressionAvecOuSansFichierExterne) {
  const uint32_t travail = LigneBrute(*Base().XiTravailAFaire(), TypeTravailAFaire{});
  const uint32_t garde = Joindre(u"garde.pdf", "g", DJ_Fichier, Chaine(), travail);
  const uint32_t efface = Joindre(u"efface.pdf", "e");
  const uint32_t fichierGarde = Document(garde).LienExterne.NumeroFichierExterne;
  const uint32_t lien = Base().XiRelationDocumentJointTAF()->NumerosRelationsDeDocument(garde)[0];
  const size_t appels = D->Journal().size();

  S->Supprimer(garde, false, true);
  EXPECT_FALSE(Documents().ArticleExiste(garde));
  EXPECT_FALSE(Fichiers().ArticleExiste(fichierGarde));
  EXPECT_EQ(LireFichierEssai(Racine() / "42" / "garde.pdf"), "g");
  ASSERT_EQ(D->Journal().size(), appels + 1);
  EXPECT_EQ(D->Journal().back(),
            "IServiceRelationDocumentJointTAF.SupprimerTableau([" + std::to_string(lien) + "],1,0)");

  S->Supprimer(efface, true, false);
  EXPECT_EQ(Documents().NbArticles(), 0u);
  EXPECT_EQ(Fichiers().NbArticles(), 0u);
  EXPECT_FALSE(fs::exists(Racine() / "42" / "efface.pdf"));
  EXPECT_EQ(MessageDe([&] { S->Supprimer(0, true, true); }), cInexistant);

  // A file document recorded without a file goes all the same.
  uint32_t sansFichier = 0;
  S->Creer(Professeur, Chaine(), u"perdu.pdf", DJ_Fichier, 0, 0, Cahier, sansFichier);
  S->Supprimer(sansFichier, true, false);
  EXPECT_FALSE(Documents().ArticleExiste(sansFichier));
}

TEST_F(DocumentsJoints, SansServiceDeFichiersExternesLaSuppressionLaisseLeFichier) {
  const uint32_t numero = Joindre(u"cours.pdf", "c");
  const uint32_t fichier = Document(numero).LienExterne.NumeroFichierExterne;
  B->Liste()->SetProxy(IServiceFichierExterne::IID, nullptr);
  ASSERT_FALSE(B->Liste()->ProxyRecense(IServiceFichierExterne::IID));
  S->Supprimer(numero, true, false);
  EXPECT_FALSE(Documents().ArticleExiste(numero));
  EXPECT_TRUE(Fichiers().ArticleExiste(fichier));
  EXPECT_EQ(LireFichierEssai(Racine() / "42" / "cours.pdf"), "c");
}

TEST_F(DocumentsJoints, SuppressionDUnTableau) {
  const uint32_t a = Joindre(u"a.pdf", "a");
  const uint32_t b = Joindre(u"b.pdf", "b");
  IPtr<IResultat> resultat;
  EXPECT_EQ(MessageDe([&] {
              resultat = S->SupprimerTableau({a, 999, b}, true, false, OOT_AnnulerSiErreur);
            }),
            u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_FALSE(Documents().ArticleExiste(a));
  EXPECT_TRUE(Documents().ArticleExiste(b));
  resultat = S->SupprimerTableau({999, b}, true, false, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(ResultatsServicesEssai::Partiel(resultat)->NombreReussites(), 1);
  EXPECT_EQ(Documents().NbArticles(), 0u);
  EXPECT_EQ(Fichiers().NbArticles(), 0u);
}

TEST_F(DocumentsJoints, CreationAvecElementDansUnCahierExistant) {
  TypeClasseurEdition classeur{};
  classeur.Genre = GCE_CahierDeTexte;
  classeur.NumeroClasseur = Cahier;
  uint32_t contenu = 999;
  uint32_t travail = 0;
  uint32_t cahierCree = 7;
  uint32_t dossierCree = 7;
  uint32_t numero = 0;
  auto flux = FluxEssai("x");
  S->CreerAvecElement(Professeur, Chaine(), u"x.pdf", flux.get(), DJ_Fichier, tGECDT_ContenuDeCours, contenu, travail,
                      classeur, cahierCree, dossierCree, numero);
  EXPECT_EQ(cahierCree, Cahier);
  EXPECT_EQ(dossierCree, 0u);
  EXPECT_TRUE(Base().XiContenuDeCours()->ArticleExiste(contenu));
  const std::string c = std::to_string(contenu);
  EXPECT_EQ(D->Journal(), (std::vector<std::string>{
                              "IServiceContenuDeCours.Creer(0,\"\",\"\")",
                              "IServiceRelationDocumentJointTAF.Creer(" + std::to_string(numero) + ",0," + c + ")",
                              "IServiceRelationCahierDeTexteElement.Creer(" + std::to_string(Cahier) + ",0," + c + ")",
                          }));
  EXPECT_NE(Document(numero).LienExterne.NumeroFichierExterne, 0u);

  // An existing content: the document and its link only.
  const size_t appels = D->Journal().size();
  flux = FluxEssai("y");
  S->CreerAvecElement(Professeur, Chaine(), u"y.pdf", flux.get(), DJ_Fichier, tGECDT_ContenuDeCours, contenu, travail,
                      classeur, cahierCree, dossierCree, numero);
  EXPECT_EQ(D->Journal().size(), appels + 1);
  EXPECT_EQ(D->Journal().back(), "IServiceRelationDocumentJointTAF.Creer(" + std::to_string(numero) + ",0," + c + ")");
}

TEST_F(DocumentsJoints, CreationAvecTravailEtNouveauCahier) {
  TypeClasseurEdition classeur{};
  classeur.Genre = GCE_CahierDeTexte;
  classeur.NumeroClasseur = 0;
  uint32_t contenu = 0;
  uint32_t travail = 0;
  uint32_t cahierCree = 0;
  uint32_t dossierCree = 0;
  uint32_t numero = 0;
  S->CreerAvecElement(Professeur, u"https://exemple.fr", u"site", nullptr, DJ_URL, tGECDT_TravailAFaire, contenu,
                      travail, classeur, cahierCree, dossierCree, numero);
  EXPECT_NE(cahierCree, 0u);
  EXPECT_NE(cahierCree, Cahier);
  EXPECT_TRUE(Base().XiTravailAFaire()->ArticleExiste(travail));
  ASSERT_EQ(D->Journal().size(), 4u);
  EXPECT_EQ(D->Journal()[0].rfind("IServiceCahierDeTexte.Creer(0,", 0), 0u) << D->Journal()[0];
  // Dated now, of no kind, without text.
  EXPECT_EQ(D->Journal()[1].rfind("IServiceTravailAFaire.Creer(\"\",", 0), 0u) << D->Journal()[1];
  EXPECT_EQ(D->Journal()[1].substr(D->Journal()[1].size() - 3), ",0)");
  EXPECT_EQ(D->Journal()[3], "IServiceRelationCahierDeTexteElement.Creer(" + std::to_string(cahierCree) + ",1," +
                                 std::to_string(travail) + ")");
  EXPECT_EQ(Fichiers().NbArticles(), 0u);
}

TEST_F(DocumentsJoints, AjoutAUnElement) {
  const uint32_t numero = Joindre(u"a.pdf", "a");
  TypeClasseurEdition classeur{};
  classeur.Genre = GCE_CahierDeTexte;
  classeur.NumeroClasseur = Cahier;
  uint32_t contenu = 999;
  uint32_t travail = 0;
  uint32_t cahierCree = 7;
  uint32_t dossierCree = 7;
  S->AjouterAElement(numero, tGECDT_ContenuDeCours, contenu, travail, classeur, cahierCree, dossierCree);
  // An existing binder is not reported, and a new element alone is not filed.
  EXPECT_EQ(cahierCree, 0u);
  EXPECT_EQ(dossierCree, 0u);
  const std::string c = std::to_string(contenu);
  EXPECT_EQ(D->Journal(), (std::vector<std::string>{
                              "IServiceContenuDeCours.Creer(0,\"\",\"\")",
                              "IServiceRelationDocumentJointTAF.Creer(" + std::to_string(numero) + ",0," + c + ")",
                          }));

  // A new progression folder gets the element.
  classeur.Genre = GCE_Progression;
  classeur.NumeroClasseur = 0;
  classeur.ProgressionDOS = 0;
  D->Simuler(DescriptionServiceDossierProgression, [](int32_t ASlot, void* const* A) {
    if (Methode(DescriptionServiceDossierProgression, ASlot, u"Creer")) *static_cast<uint32_t*>(A[3]) = 5;
  });
  S->AjouterAElement(numero, tGECDT_ContenuDeCours, contenu, travail, classeur, cahierCree, dossierCree);
  EXPECT_EQ(cahierCree, 0u);
  EXPECT_EQ(dossierCree, 5u);
  EXPECT_EQ(D->Journal()[2], "IServiceDossierProgression.Creer(0,\"\",0)");
  EXPECT_EQ(D->Journal()[3], "IServiceRelationDossierProgressionElement.Creer(5,0," + c + ")");
  EXPECT_EQ(D->Journal()[4], "IServiceRelationDocumentJointTAF.Creer(" + std::to_string(numero) + ",0," + c + ")");
}

TEST_F(DocumentsJoints, Inscriptions) {
  const IPtr<IProxyServiceInvocable> serveur =
      Supports<IProxyServiceInvocable>(B->Liste()->Proxy(IServiceDocumentJointServeur::IID).get());
  ASSERT_TRUE(serveur);
  EXPECT_EQ(serveur->GetTypesClient(), 8);
  EXPECT_EQ(DescriptionServiceDocumentJointServeur.Methodes[0].Options, 12);
  const IPtr<IProxyServiceInvocable> service =
      Supports<IProxyServiceInvocable>(B->Liste()->Proxy(IServiceDocumentJoint::IID).get());
  ASSERT_TRUE(service);
  EXPECT_EQ(service->GetTypesClient(), 10);

  // A list that holds the main server's document service keeps it; the
  // server interface is this program's all the same.
  TBaseServicesEssai autre;
  TDoublesServices principal(autre.Liste());
  principal.Simuler(DescriptionServiceDocumentJoint);
  principal.Simuler(DescriptionServiceDocumentJointServeur);
  CreerService<TServiceDocumentJoint>(autre.Liste(), &autre.Base(), autre.NetBase());
  ServicesInvocables::Service<IServiceDocumentJoint>(autre.Liste())->ModifierLibellePublie(3, u"x");
  EXPECT_EQ(principal.Journal(), (std::vector<std::string>{"IServiceDocumentJoint.ModifierLibellePublie(3,\"x\")"}));
  TFluxSerialisable* flux = nullptr;
  EXPECT_EQ(MessageDe([&] {
              ServicesInvocables::Service<IServiceDocumentJointServeur>(autre.Liste())->RecupererSurLeClient(1, flux);
            }),
            cInexistant);
  EXPECT_EQ(principal.NombreAppels(), 1);
}

}  // namespace ServicesDocumentsJointsTest

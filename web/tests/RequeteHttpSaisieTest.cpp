#include <gtest/gtest.h>

#include <string>

#include "base/BaseXiVlm.h"
#include "domain/tests/DomaineEssai.h"
#include "foundation/I_Resultat.h"
#include "platform/Texte.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/PartSaisiesSession.h"
#include "web/TraitementReponseSaisie.h"
#include "web/VlmRequeteHttpAnnonceTransfertDeFichier.h"
#include "web/VlmRequeteHttpSaisie.h"
#include "web/VlmXmlDonnee.h"

namespace RequeteHttpSaisieTest {

namespace {

std::string U8(ChaineVue ATexte) { return VersUtf8(ATexte); }

// Queues into a ring of its own instead of the program's; counts refusals
// and may fail the check.
class TSaisieEssai : public TRequeteHttpSaisie {
 public:
  TSaisieEssai(TBaseXiVlm* ABase, TXmlDonnee* ADonnee, uint8_t AGenre, THttpBufferSaisieClientLeger* ABuffer)
      : TRequeteHttpSaisie(ABase, ADonnee, AGenre, nullptr), FBuffer(ABuffer) {}

  bool Verifier(const IXMLNode&, TypeGenreEspace, uint32_t) override { return Accepter; }
  void Refuser() override { ++Refus; }

  bool Accepter = true;
  int Refus = 0;

 protected:
  THttpBufferSaisieClientLeger* Buffer() const override { return FBuffer; }

 private:
  THttpBufferSaisieClientLeger* FBuffer;
};

// A teacher allowed to attach documents to the lesson book (P1), one who is
// not (P2); a ring and an input of kind 2 over them.
struct TEssai {
  TEssai() : B(0) {
    P1 = B.Professeur(u"P1", Profil(u"Avec pièces jointes", true));
    P2 = B.Professeur(u"P2", Profil(u"Sans pièces jointes", false));
    Donnee = std::make_unique<TXmlDonnee>(B.Base);
    Garde = IPtr<IConteneurHttp>(new TSaisieEssai(B.Base, Donnee.get(), 2, &Buffer));
    Saisie = dynamic_cast<TSaisieEssai*>(Garde.get());
  }
  uint32_t Profil(const char16_t* ALibelle, bool AJoindre) {
    TypeAutorisationProfesseur profil;
    B->XiAutorisationProfesseur()->InitialiserArticle(profil);
    profil.Libelle = ALibelle;
    profil.AutInternet.AutCahierDeTexte.JoindreDocument = AJoindre;
    return CreerLigne(*B->XiAutorisationProfesseur(), profil);
  }
  // The document as the ring holds it, read back.
  IXMLDocument Suivante() {
    Chaine parametres;
    TDictionnaireFlux* flux = nullptr;
    EXPECT_TRUE(Buffer.LireRequete(parametres, flux));
    IXMLDocument document = TDocumentXml::Creer();
    document.ChargerXml(parametres);
    Buffer.SupprimerRequete(nullptr);
    return document;
  }

  TBaseCouranteEssai B;
  uint32_t P1 = 0, P2 = 0;
  std::unique_ptr<TXmlDonnee> Donnee;
  THttpBufferSaisieClientLeger Buffer;
  IPtr<IConteneurHttp> Garde;
  TSaisieEssai* Saisie = nullptr;
};

IXMLDocument Document(const std::string& AXml) {
  IXMLDocument document = TDocumentXml::Creer();
  document.ChargerXml(DepuisUtf8(AXml));
  return document;
}

// The child elements of ANoeud, as "name G N" lines.
std::string Enfants(const IXMLNode& ANoeud) {
  std::string texte;
  for (const IXMLNode& enfant : ANoeud.Enfants()) {
    if (!enfant.EstElement()) continue;
    Chaine g, n;
    enfant.LireAttribut(u"G", g);
    enfant.LireAttribut(u"N", n);
    texte += U8(enfant.NomNoeud()) + " " + U8(g) + " " + U8(n) + "\n";
  }
  return texte;
}

}  // namespace

TEST(RequeteHttpSaisie, SignatureReecriteDepuisLaSession) {
  TEssai e;
  const uint32_t ident = e.B->XiProfesseur()->GetIdentDeNumero(e.P1);
  // Two spaces and a forged user: the browser's word counts for nothing.
  uint32_t id = 77;
  ASSERT_TRUE(e.Saisie->Empiler(Document("<SaisieNotes><Espace G=\"2\"/><Notes/><Espace G=\"3\"/>"
                                         "<_Signature_><Utilisateur G=\"3\" N=\"999\"/><Onglet G=\"13\"/>"
                                         "<Utilisateur G=\"5\" N=\"1\"/></_Signature_></SaisieNotes>"),
                                Espace_Professeur, id, u"s1", e.P1));
  EXPECT_EQ(id, 1u);
  IXMLDocument queued = e.Suivante();
  const IXMLNode racine = queued.ElementDocument();
  EXPECT_EQ(Enfants(racine), "Notes  \n_Signature_  \nSaisie 2 \nEspace 1 \n");
  const IXMLNode signature = racine.SelectionnerNoeud(u"_Signature_");
  ASSERT_TRUE(signature);
  EXPECT_EQ(Enfants(signature), "Onglet 13 \nUtilisateur 3 " + std::to_string(ident) + "\n");

  // The same document signed twice keeps one space and one user; an
  // existing "Saisie" stays and one of the input's kind is added.
  IXMLDocument deuxFois = Document("<SaisieNotes><Saisie G=\"9\"/></SaisieNotes>");
  ASSERT_TRUE(e.Saisie->Signer(deuxFois.ElementDocument(), Espace_Professeur, e.P1));
  ASSERT_TRUE(e.Saisie->Signer(deuxFois.ElementDocument(), Mobile_Professeur, e.P2));
  EXPECT_EQ(Enfants(deuxFois.ElementDocument()), "Saisie 9 \nSaisie 2 \n_Signature_  \nSaisie 2 \nEspace 8 \n");
  EXPECT_EQ(Enfants(deuxFois.ElementDocument().SelectionnerNoeud(u"_Signature_")),
            "Utilisateur 3 " + std::to_string(e.B->XiProfesseur()->GetIdentDeNumero(e.P2)) + "\n");
  EXPECT_EQ(deuxFois.ElementDocument().SelectionnerNoeuds(u"Espace").size(), 1u);
  EXPECT_EQ(deuxFois.ElementDocument().SelectionnerNoeuds(u"_Signature_/Utilisateur").size(), 1u);
  EXPECT_EQ(deuxFois.ElementDocument().SelectionnerNoeuds(u"Saisie").size(), 3u);
}

TEST(RequeteHttpSaisie, UtilisateurZeroEtEspacesSansUtilisateurs) {
  TEssai e;
  uint32_t id = 0;
  // User 0: an empty signature, made when the browser sent none.
  ASSERT_TRUE(e.Saisie->Empiler(Document("<SaisieMotDePasse/>"), Espace_Parent, id, u"s2", 0));
  EXPECT_EQ(U8(e.Suivante().ElementDocument().Xml()),
            "<SaisieMotDePasse><Saisie G=\"2\"/><Espace G=\"2\"/><_Signature_/></SaisieMotDePasse>");
  ASSERT_TRUE(e.Saisie->Empiler(Document("<SaisieMotDePasse><_Signature_><Utilisateur G=\"4\" N=\"3\"/>"
                                         "</_Signature_></SaisieMotDePasse>"),
                                Espace_Eleve, id, u"s3", 0));
  EXPECT_EQ(U8(e.Suivante().ElementDocument().Xml()),
            "<SaisieMotDePasse><_Signature_/><Saisie G=\"2\"/><Espace G=\"3\"/></SaisieMotDePasse>");
  EXPECT_EQ(id, 2u);

  // A space whose users cannot be named, a document without root, a failed
  // check: refused, nothing queued, the id left as the caller set it.
  id = 55;
  EXPECT_FALSE(e.Saisie->Empiler(Document("<SaisieNotes/>"), Espace_Commun, id, u"s4", e.P1));
  EXPECT_FALSE(e.Saisie->Empiler(TDocumentXml::Creer(), Espace_Professeur, id, u"s5", e.P1));
  e.Saisie->Accepter = false;
  EXPECT_FALSE(e.Saisie->Empiler(Document("<SaisieNotes/>"), Espace_Professeur, id, u"s6", e.P1));
  EXPECT_EQ(e.Saisie->Refus, 3);
  EXPECT_EQ(id, 55u);
  EXPECT_TRUE(e.Buffer.GetEstVide());
}

TEST(RequeteHttpSaisie, EcritureRefuseeParLAnneau) {
  TEssai e;
  IXMLDocument reponse = Document("<SaisieReponse/>");
  uint32_t id = 12;
  e.Buffer.Arreter();
  EXPECT_FALSE(e.Saisie->Empiler(Document("<SaisieNotes/>"), Espace_Professeur, id, u"s7", e.P1,
                                 reponse.ElementDocument()));
  EXPECT_EQ(id, 12u);
  EXPECT_EQ(e.Saisie->Refus, 0);
  EXPECT_EQ(U8(reponse.ElementDocument().Xml()),
            "<SaisieReponse><MessageErreur><Detail L=\"La publication est arrêtée : votre saisie n'a pas été "
            "enregistrée.\"/></MessageErreur></SaisieReponse>");
  // Started again, the same input is queued and nothing more is answered.
  e.Buffer.Activer();
  IXMLDocument reponse2 = Document("<SaisieReponse/>");
  EXPECT_TRUE(e.Saisie->Empiler(Document("<SaisieNotes/>"), Espace_Professeur, id, u"s7", e.P1,
                                reponse2.ElementDocument()));
  EXPECT_EQ(id, 1u);
  EXPECT_EQ(U8(reponse2.ElementDocument().Xml()), "<SaisieReponse/>");
}

// Queued under a session's guard, an input is charged to that session: once
// its share waits, the next one gets the busy answer the ring gives when
// saturated, and nothing is queued, while another session's input is; the
// input thread's removal of one gives the room back. Outside a guard
// (a connection record, say) nothing is charged.
TEST(RequeteHttpSaisie, EcritureRefuseeParLaPartDeLaSession) {
  TEssai e;
  TPartSaisiesSession eleve({2, 1 << 20}, TPartSaisiesSession::cLimitesUtilisateur);
  TPartSaisiesSession professeur;
  uint32_t id = 0;
  {
    TGardePartSaisies garde(&eleve);
    EXPECT_TRUE(e.Saisie->Empiler(Document("<SaisiePresence/>"), Espace_Eleve, id, u"e1", 0));
    EXPECT_TRUE(e.Saisie->Empiler(Document("<SaisiePresence/>"), Espace_Eleve, id, u"e2", 0));
    EXPECT_EQ(id, 2u);
    IXMLDocument reponse = Document("<SaisiePresenceReponse/>");
    EXPECT_FALSE(e.Saisie->Empiler(Document("<SaisiePresence/>"), Espace_Eleve, id, u"e3", 0,
                                   reponse.ElementDocument()));
    EXPECT_EQ(id, 2u);
    EXPECT_EQ(U8(reponse.ElementDocument().Xml()),
              "<SaisiePresenceReponse><MessageErreur><Detail L=\"Le serveur est occupé : votre saisie n'a pas "
              "été enregistrée, veuillez la renouveler dans quelques instants.\"/></MessageErreur>"
              "</SaisiePresenceReponse>");
    EXPECT_EQ(e.Saisie->Refus, 0);
  }
  EXPECT_EQ(e.Buffer.GetNombreRequetes(), 2u);
  EXPECT_EQ(eleve.NombreEnAttente(), 2u);
  {
    TGardePartSaisies garde(&professeur);
    EXPECT_TRUE(e.Saisie->Empiler(Document("<SaisieAbsences/>"), Espace_Professeur, id, u"p1", e.P1));
    EXPECT_EQ(id, 3u);
  }
  EXPECT_TRUE(e.Saisie->Empiler(Document("<Authentification/>"), Espace_Eleve, id, Chaine(), 0));
  EXPECT_EQ(eleve.NombreEnAttente() + professeur.NombreEnAttente(), 3u);
  e.Suivante();
  EXPECT_EQ(eleve.NombreEnAttente(), 1u);
  TGardePartSaisies garde(&eleve);
  EXPECT_TRUE(e.Saisie->Empiler(Document("<SaisiePresence/>"), Espace_Eleve, id, u"e4", 0));
  EXPECT_EQ(id, 5u);
}

TEST(RequeteHttpAnnonceTransfertDeFichier, SeulEnseignantAutorise) {
  TEssai e;
  IPtr<IConteneurHttp> garde(new TRequeteHttpAnnonceTransfertDeFichier(e.B.Base, e.Donnee.get()));
  auto& annonce = *dynamic_cast<TRequeteHttpAnnonceTransfertDeFichier*>(garde.get());
  const IXMLDocument parametres = Document("<AnnonceTransfertDeFichier><NomFichier T=\"3\">cours.pdf</NomFichier>"
                                           "</AnnonceTransfertDeFichier>");
  const std::string refus =
      "<Reponse><MessageErreur><Detail T=\"3\">Vous n'avez pas l'autorisation de saisir des pièces jointes</Detail>"
      "</MessageErreur></Reponse>";
  struct Cas {
    TypeGenreEspace espace;
    uint32_t utilisateur;
    bool accepte;
  };
  const Cas cas[] = {
      {Espace_Professeur, e.P1, true},  {Espace_Professeur, e.P2, false}, {Espace_Parent, e.P1, false},
      {Mobile_Professeur, e.P1, false}, {Espace_Professeur, 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "espace " << c.espace << " utilisateur " << c.utilisateur);
    IXMLDocument reponse = Document("<Reponse/>");
    Chaine nom = u"ancien";
    EXPECT_EQ(annonce.Verifier(reponse.ElementDocument(), parametres.ElementDocument(), nom, c.espace,
                               c.utilisateur),
              c.accepte);
    EXPECT_EQ(U8(nom), c.accepte ? "cours.pdf" : "");
    EXPECT_EQ(U8(reponse.ElementDocument().Xml()), c.accepte ? "<Reponse/>" : refus);
  }
}

}  // namespace RequeteHttpSaisieTest

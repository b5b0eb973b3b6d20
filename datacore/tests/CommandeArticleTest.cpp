// The article command "MA" and the serialised article: bytes in a base file
// and in the complete form, every reading form, the deferred read, and the
// application of received changes to a stored table.
#include "datacore/CommandeArticle.h"

#include <gtest/gtest.h>

#include <cstring>

#include "datacore/ComportementCS.h"
#include "datacore/tests/BaseTransEssai.h"
#include "datacore/tests/FluxBaseEssai.h"
#include "foundation/ConteneurParametre.h"
#include "foundation/ExceptionNet.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"

namespace CommandeArticleTest {

namespace {

std::string HexChaine(const std::string& ATexte) {
  std::vector<uint8_t> octets(4);
  const auto n = static_cast<uint32_t>(ATexte.size());
  for (int i = 0; i < 4; ++i) octets[i] = static_cast<uint8_t>(n >> (8 * i));
  octets.insert(octets.end(), ATexte.begin(), ATexte.end());
  return Hex(octets);
}

// The stored record of class {5, "AB", 3}: ident, 8 UTF-16 units, rank.
const std::string kStockeAB = "05000000" "41004200000000000000000000000000" "03000000";

struct TFluxBT {
  explicit TFluxBT(TNetBase* ABase, const std::vector<uint8_t>& AOctets = {})
      : Flux(AOctets), Formatter(TEncoding::UTF8(), true, &Flux, false, nullptr) {
    Formatter.SetContexte(new TContexteSerialisationNetBase(ABase));
  }
  std::string Octets() const { return Hex(Flux.Bytes()); }
  TBytesStream Flux;
  TBinaryFormatter Formatter;
};

std::string OctetsConteneur(TConteneurParametre* AConteneur) {
  const auto* debut = static_cast<const uint8_t*>(AConteneur->FAdresseValeur);
  return Hex(std::vector<uint8_t>(debut, debut + sizeof(TypeClasseStockeeT)));
}

std::string Message(const Exception& AException) { return VersUtf8(AException.Message()); }

// Writes the command in the command-file form, reads it back as the base
// would receive it, and executes it.
IPtr<IResultat> Recevoir(TContexteBT& AContexte, TCommandeModificationArticle* ACommande) {
  std::unique_ptr<TCommandeModificationArticle> envoyee(ACommande);
  TFluxBT f(AContexte.Base);
  Serialisation::SerialiserObjetAvecFormat(TFSFichierCommandes::Classe(), envoyee.get(), &f.Formatter);
  f.Flux.SetPosition(0);
  TCommandeModificationArticle recue;
  Serialisation::DeserialiserObjetAvecFormat(TFSFichierCommandes::Classe(), &recue, &f.Formatter);
  IPtr<IResultat> erreur;
  recue.Envoyer(TComportementLocal::Classe(), 0, erreur);
  return erreur;
}

}  // namespace

TEST(CommandeArticle, OctetsCommandeMADansFichierDeBase) {
  TContexteBT c;
  std::unique_ptr<TCommandeModificationArticle> commande(
      CommandeClasse(c.Base->NetXiClasses(), GMA_Creation, TypeClasseT{5, u"AB", 3}));
  TBytesStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  TNetDatabaseFormatterEssai section(&formatter);
  IPtr<IResultat> erreur;
  section.EcrireCommande(commande.get(), erreur);
  EXPECT_FALSE(erreur);
  const std::string corps = HexChaine("MA") + HexChaine("Classes") + "00000000" + "20000000" + "05000000" +
                            "18000000" + kStockeAB;
  EXPECT_EQ(Hex(flux.Bytes()), HexChaine("CMD") + "39000000" + corps);
}

TEST(CommandeArticle, OctetsFormeComplete) {
  TContexteBT c;
  std::unique_ptr<TCommandeModificationArticle> commande(
      CommandeClasse(c.Base->NetXiClasses(), GMA_Modification, TypeClasseT{5, u"AB", 3}));
  TFluxBT f(c.Base);
  Serialisation::SerialiserObjetAvecFormat(TFSComplet::Classe(), commande.get(), &f.Formatter);
  // The order's part first (its parameter ResultatTraiter, nil); the article
  // of the complete form starts with the byte 0.
  EXPECT_EQ(f.Octets(), "00" + HexChaine("ResultatTraiter") + "00" + "00000000" + HexChaine("NIL") +
                            HexChaine("Classes") + "01000000" + "21000000" + "00" + "05000000" + "18000000" +
                            kStockeAB);
  f.Flux.SetPosition(0);
  TCommandeModificationArticle lue;
  Serialisation::DeserialiserObjetAvecFormat(TFSComplet::Classe(), &lue, &f.Formatter);
  EXPECT_EQ(lue.GetGenre(), GMA_Modification);
  EXPECT_EQ(lue.GetIdent(), 5u);
  EXPECT_EQ(OctetsConteneur(lue.GetConteneur()), kStockeAB);
}

TEST(CommandeArticle, OctetsFormeRequete) {
  TContexteBT c;
  std::unique_ptr<TCommandeModificationArticle> commande(
      CommandeClasse(c.Base->NetXiClasses(), GMA_Suppression, TypeClasseT{5, u"AB", 3}));
  TFluxBT f(c.Base);
  f.Formatter.WriteObject(static_cast<TObject*>(commande.get()), TFSModeRequete::Classe());
  // As the main server sends it: the class's name, the reply-awaited byte
  // (a command awaits none), then the payload; the article in the request
  // form falls back on its complete form (the byte 0 first).
  EXPECT_EQ(f.Octets(), HexChaine("TCOMMANDEMODIFICATIONARTICLE") + "00" + HexChaine("Classes") + "02000000" +
                            "21000000" + "00" + "05000000" + "18000000" + kStockeAB);
  f.Flux.SetPosition(0);
  std::unique_ptr<TObject> objet(f.Formatter.ReadObject(TFSModeRequete::Classe()));
  auto* lue = dynamic_cast<TCommandeModificationArticle*>(objet.get());
  ASSERT_NE(lue, nullptr);
  EXPECT_FALSE(lue->ReponseAttendue());
  EXPECT_EQ(lue->GetNetDonnee(), c.Base->NetXiClasses());
  EXPECT_EQ(lue->GetGenre(), GMA_Suppression);
  EXPECT_EQ(lue->GetIdent(), 5u);
}

TEST(CommandeArticle, RelectureFormatFichierCommandes) {
  TContexteBT c;
  std::unique_ptr<TCommandeModificationArticle> commande(
      CommandeClasse(c.Base->NetXiClasses(), GMA_Creation, TypeClasseT{5, u"AB", 3}));
  TFluxBT f(c.Base);
  Serialisation::SerialiserObjetAvecFormat(TFSFichierCommandes::Classe(), commande.get(), &f.Formatter);
  f.Flux.SetPosition(0);
  TCommandeModificationArticle lue;
  Serialisation::DeserialiserObjetAvecFormat(TFSFichierCommandes::Classe(), &lue, &f.Formatter);
  EXPECT_EQ(f.Flux.GetPosition(), f.Flux.GetSize());
  EXPECT_EQ(lue.GetNetDonnee(), c.Base->NetXiClasses());
  EXPECT_EQ(lue.GetGenre(), GMA_Creation);
  // The article stays unread until it is needed.
  EXPECT_TRUE(lue.ArticleEnAttente());
  EXPECT_EQ(lue.GetIdent(), 5u);
  EXPECT_FALSE(lue.ArticleEnAttente());
  EXPECT_EQ(OctetsConteneur(lue.GetConteneur()), kStockeAB);
}

TEST(CommandeArticle, LecturesDirectesDesAnciensFormats) {
  TContexteBT c;
  const std::string suite = HexChaine("Classes") + "02000000" + "05000000" + "18000000" + kStockeAB;
  struct Cas {
    const char* nom;
    TypeClasseFormatSerialisation format;
    std::string prefixe;
  };
  const Cas cas[] = {
      {"avec format", TFSFichierCommandesPlusFormat::Classe(), HexChaine("x") + "07"},
      {"avant articles sérialisés", TFSFichierCommandesAvantArticleNetXiSerialise::Classe(), "00"},
  };
  for (const Cas& k : cas) {
    TFluxBT f(c.Base, DepuisHex(k.prefixe + suite));
    TCommandeModificationArticle lue;
    Serialisation::DeserialiserObjetAvecFormat(k.format, &lue, &f.Formatter);
    EXPECT_EQ(f.Flux.GetPosition(), f.Flux.GetSize()) << k.nom;
    EXPECT_FALSE(lue.ArticleEnAttente()) << k.nom;
    EXPECT_EQ(lue.GetGenre(), GMA_Suppression) << k.nom;
    EXPECT_EQ(lue.GetIdent(), 5u) << k.nom;
    EXPECT_EQ(OctetsConteneur(lue.GetConteneur()), kStockeAB) << k.nom;
  }
}

TEST(CommandeArticle, LectureDiffereeNeDeserialisePasLArticle) {
  TContexteBT c;
  // A block too short to hold an article: only its use reveals it.
  TFluxBT f(c.Base, DepuisHex(HexChaine("Classes") + "00000000" + "02000000" + "0102"));
  TCommandeModificationArticle lue;
  Serialisation::DeserialiserObjetAvecFormat(TFSFichierCommandes::Classe(), &lue, &f.Formatter);
  EXPECT_TRUE(lue.ArticleEnAttente());
  EXPECT_THROW(lue.GetIdent(), Exception);
  EXPECT_TRUE(lue.ArticleEnAttente());
}

TEST(CommandeArticle, ArticleIllisibleDevientErreurALExecution) {
  TContexteBT c;
  TFluxBT f(c.Base, DepuisHex(HexChaine("Classes") + "00000000" + "02000000" + "0102"));
  TCommandeModificationArticle lue;
  Serialisation::DeserialiserObjetAvecFormat(TFSFichierCommandes::Classe(), &lue, &f.Formatter);
  IPtr<IResultat> erreur;
  lue.Envoyer(TComportementLocal::Classe(), 0, erreur);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(VersUtf8(erreur->GetMessage()), "Erreur de lecture du flux");
  EXPECT_EQ(c.Classes(), "");
}

TEST(CommandeArticle, CommandesMalFormees) {
  TContexteBT c;
  struct Cas {
    const char* nom;
    std::string hex;
    const char* message;
  };
  const Cas cas[] = {
      {"genre inconnu", HexChaine("Classes") + "03000000" + "00000000",
       "Commande d'article : genre de modification inconnu (3)"},
      {"table inconnue", HexChaine("Salles") + "00000000" + "00000000",
       "Commande reçue pour une donnée inconnue : Salles"},
      {"bloc tronqué", HexChaine("Classes") + "00000000" + "40000000" + "0102", "Erreur de lecture du flux"},
  };
  for (const Cas& k : cas) {
    TFluxBT f(c.Base, DepuisHex(k.hex));
    TCommandeModificationArticle lue;
    try {
      Serialisation::DeserialiserObjetAvecFormat(TFSFichierCommandes::Classe(), &lue, &f.Formatter);
      ADD_FAILURE() << k.nom;
    } catch (const Exception& e) {
      EXPECT_EQ(Message(e), k.message) << k.nom;
    }
  }
  // A command aimed at a datum that is not a stored table.
  TFluxBT g(c.Base, DepuisHex(HexChaine("PARAMBASE") + "00000000" + "00000000"));
  TCommandeModificationArticle lue;
  Serialisation::DeserialiserObjetAvecFormat(TFSFichierCommandes::Classe(), &lue, &g.Formatter);
  try {
    lue.GetIdent();
    ADD_FAILURE();
  } catch (const EExceptionDeserialisationArticle& e) {
    EXPECT_EQ(Message(e), "Commande d'article : la donnée PARAMBASE n'est pas une table stockée");
  }
}

TEST(CommandeArticle, ArticleSansTable) {
  TArticleNetXiSerialise article;
  TBytesStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  try {
    article.EcrireContenu(&formatter);
    ADD_FAILURE();
  } catch (const EExceptionSerialisationArticle& e) {
    EXPECT_EQ(Message(e), "Article sérialisé sans table stockée");
  }
  EXPECT_THROW(article.LireContenu(&formatter), EExceptionDeserialisationArticle);
}

TEST(CommandeArticle, ArticleDepuisUnNumero) {
  TContexteBT c;
  const uint32_t numero = c.CreerClasse(u"AB", 3);
  TArticleNetXiSerialise article(c.Base->NetXiClasses(), numero);
  EXPECT_EQ(article.GetIdent(), 1u);
  TBytesStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  Serialisation::SerialiserObjetAvecFormat(TFSComplet::Classe(), &article, &formatter);
  EXPECT_EQ(Hex(flux.Bytes()), "00" "01000000" "18000000" "01000000" "41004200000000000000000000000000" "03000000");
  // Without a number: ident 0 and an empty container.
  TArticleNetXiSerialise vide(c.Base->NetXiClasses(), 0U);
  EXPECT_EQ(vide.GetIdent(), 0u);
}

// ---------------------------------------------------------------- applying

TEST(CommandeArticle, CreationModificationSuppressionRecues) {
  TContexteBT c;
  TNetXiClasseBT* netXi = c.Base->NetXiClasses();
  EXPECT_FALSE(Recevoir(c, CommandeClasse(netXi, GMA_Creation, TypeClasseT{50, u"N", 1})));
  EXPECT_EQ(c.Classes(), "50:N:1");
  EXPECT_EQ(c.BaseXi->FClasses->DernierIdent(), 50u);
  EXPECT_FALSE(Recevoir(c, CommandeClasse(netXi, GMA_Modification, TypeClasseT{50, u"M", 2})));
  EXPECT_EQ(c.Classes(), "50:M:2");
  // A deletion carries a whole article; only its ident counts.
  EXPECT_FALSE(Recevoir(c, CommandeClasse(netXi, GMA_Suppression, TypeClasseT{50, u"zz", 99})));
  EXPECT_EQ(c.Classes(), "");
}

TEST(CommandeArticle, IdentInconnuIgnore) {
  TContexteBT c;
  c.CreerClasse(u"A", 1);
  TNetXiClasseBT* netXi = c.Base->NetXiClasses();
  EXPECT_FALSE(Recevoir(c, CommandeClasse(netXi, GMA_Modification, TypeClasseT{77, u"X", 1})));
  EXPECT_FALSE(Recevoir(c, CommandeClasse(netXi, GMA_Suppression, TypeClasseT{77, u"X", 1})));
  EXPECT_EQ(c.Classes(), "1:A:1");
}

TEST(CommandeArticle, RefusDeLaTableDevientErreur) {
  TContexteBT c;
  c.CreerClasse(u"A", 1);
  // Another class of the same name: the unique index refuses it.
  const IPtr<IResultat> erreur = Recevoir(c, CommandeClasse(c.Base->NetXiClasses(), GMA_Creation, TypeClasseT{9, u"A", 2}));
  ASSERT_TRUE(erreur);
  EXPECT_FALSE(erreur->GetMessage().empty());
  EXPECT_EQ(c.Classes(), "1:A:1");
}

}  // namespace CommandeArticleTest

// The orientation reference records' services on a small school base: the
// head of establishment's opinion whose deletion takes the pupils'
// certificate data naming it first (the certificate data's service is the
// real one; a recording double refusing the third row shows the whole
// deletion undone), the built-in opinion kept from its one-field changes and
// deletion but not from its whole-row change, which leaves the caller's
// record as it was; the orientation opinions; the comments reached by their
// GUID alone; the layouts, whose whole-row change gives the caller the
// stored ident and whose built-in rows refuse deletion.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "platform/Exceptions.h"
#include "services/forecast/ImplServiceTrv_AvisOrientation.h"
#include "services/forecast/ImplServiceTrv_CommentaireOrientation.h"
#include "services/forecast/ImplServiceTrv_ModeleOrientation.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/marks/ImplServiceTrv_AvisChefDEtablissement.h"
#include "services/marks/ImplServiceTrv_InfosBrevetEleve.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/marks/TableTrv_AvisChefDEtablissement.h"
#include "tables/forecast/TableTrv_AvisOrientation.h"
#include "tables/forecast/TableTrv_CommentaireOrientation.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/forecast/TableTrv_ModeleOrientation.h"
#include "tables/marks/TableTrv_Palier.h"

namespace ServicesOrientationTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using TableTrv_AvisOrientation::TypeAvisOrientation;

const Chaine cParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";
const Chaine cInexistant = u"Article inexistant";

class Orientation : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceAvisChefDEtablissement>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceAvisOrientation>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceCommentaireOrientation>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceModeleOrientation>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceInfosBrevetEleve>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceAvisChefDEtablissement>(B.Liste());
    // The built-in "favourable" opinion, protected as the storage side does,
    // and a user one.
    TypeAvisChefDEtablissement avis;
    Avis().InitialiserArticle(avis);
    avis.OrigineCreation = OCACDE_Favorable;
    avis.Libelle = u"Favorable";
    avis.Ordre = 2;
    avis.Actif = true;
    S->CreerSurModele(avis, Favorable);
    Avis().ProtegerAvis(Favorable);
    Avis().InitialiserArticle(avis);
    avis.Libelle = u"À revoir";
    avis.Ordre = 7;
    S->CreerSurModele(avis, Utilisateur);
    ASSERT_NE(Favorable, 0u);
    ASSERT_NE(Utilisateur, 0u);
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiAvisChefDEtablissement& Avis() const { return *Base().XiAvisChefDEtablissement(); }
  TXiInfosBrevetEleve& Infos() const { return *Base().XiInfosBrevetEleve(); }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Avis(), &Infos(), Base().XiAvisOrientation(), Base().XiCommentaireOrientation(),
                                     Base().XiModeleOrientation()});
  }
  // Three pupils' certificate data naming the opinion, a fourth another.
  std::vector<uint32_t> InfosDeTroisEleves(uint32_t AAvis, uint32_t AAutre) {
    TypePalier palier{};
    palier.Libelle = u"P3";
    const uint32_t p3 = LigneBrute(*Base().XiPalier(), palier);
    std::vector<uint32_t> infos;
    for (const char16_t* nom : {u"ALPHA", u"BETA", u"GAMMA", u"DELTA"}) {
      TypeInfosBrevetEleve i{};
      i.NumeroEleve = B.CreerEleve(nom, 0);
      i.NumeroPalier = p3;
      i.NumeroAvisChefDEtablissement = infos.size() < 3 ? AAvis : AAutre;
      infos.push_back(LigneBrute(Infos(), i));
    }
    return infos;
  }

  TBaseServicesEssai B;
  IPtr<IServiceAvisChefDEtablissement> S;
  uint32_t Favorable = 0;
  uint32_t Utilisateur = 0;
};

TEST_F(Orientation, AvisDuChefSupprimeAvecLesInfosDeBrevetQuiLeNomment) {
  const std::vector<uint32_t> infos = InfosDeTroisEleves(Utilisateur, Favorable);
  S->Supprimer(Utilisateur);
  EXPECT_FALSE(Avis().ArticleExiste(Utilisateur));
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Infos().ArticleExiste(infos[i])) << i;
  EXPECT_EQ(Lire(Infos(), infos[3]).NumeroAvisChefDEtablissement, Favorable);
  EXPECT_EQ(MessageDe([&] { S->Supprimer(Utilisateur); }), cInexistant);
  EXPECT_EQ(MessageDe([&] { S->Supprimer(0); }), cInexistant);
}

TEST_F(Orientation, UneInfoDeBrevetRefuseeDefaitToutLaSuppression) {
  const std::vector<uint32_t> infos = InfosDeTroisEleves(Utilisateur, Favorable);
  const std::string avant = Etat();
  // The certificate data's service as a double that deletes its rows but
  // refuses the third.
  TDoublesServices doubles(B.Liste());
  doubles.Simuler(DescriptionServiceInfosBrevetEleve, [this](int32_t ASlot, void* const* A) {
    if (DoublesServicesEssai::Methode(DescriptionServiceInfosBrevetEleve, ASlot, u"Supprimer"))
      Infos().Supprimer(*static_cast<const uint32_t*>(A[0]));
  });
  doubles.EchouerAuAppel(3, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { S->Supprimer(Utilisateur); }), u"refusé");
  EXPECT_EQ(doubles.Journal(),
            (std::vector<std::string>{"IServiceInfosBrevetEleve.Supprimer(" + std::to_string(infos[0]) + ")",
                                      "IServiceInfosBrevetEleve.Supprimer(" + std::to_string(infos[1]) + ")",
                                      "IServiceInfosBrevetEleve.Supprimer(" + std::to_string(infos[2]) + ")"}));
  EXPECT_EQ(Etat(), avant);
}

TEST_F(Orientation, AvisDuChefIntegreEtAvisUtilisateur) {
  const std::string avant = Etat();
  const std::vector<std::function<void()>> refus = {
      [&] { S->ModifierLibelle(Favorable, u"Très favorable !"); },
      [&] { S->ModifierOrdre(Favorable, 9); },
      [&] { S->ModifierActivation(Favorable, false); },
      [&] { S->Supprimer(Favorable); },
  };
  for (size_t i = 0; i < refus.size(); ++i) EXPECT_EQ(MessageDe(refus[i]), cParDefaut) << i;
  const IPtr<IResultatOperationTableau> partiel =
      ResultatsServicesEssai::Partiel(S->SupprimerTableau({Favorable}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(ResultatsServicesEssai::Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{Favorable});
  EXPECT_EQ(Etat(), avant);

  // The whole row goes through, with the stored ident; the caller's record
  // is left as it was passed.
  const uint32_t ident = Lire(Avis(), Favorable).Ident;
  TypeAvisChefDEtablissement record = Lire(Avis(), Favorable);
  record.Ident = ident + 40;
  record.Libelle = u"Favorable (brevet)";
  record.Actif = false;
  S->ModifierSurModele(Favorable, record);
  EXPECT_EQ(record.Ident, ident + 40);
  const TypeAvisChefDEtablissement stocke = Lire(Avis(), Favorable);
  EXPECT_EQ(stocke.Ident, ident);
  EXPECT_EQ(stocke.Libelle, u"Favorable (brevet)");
  EXPECT_FALSE(stocke.Actif);
  EXPECT_EQ(MessageDe([&] { S->ModifierSurModele(Utilisateur + 100, record); }), cInexistant);

  // The user opinion takes every change.
  S->ModifierLibelle(Utilisateur, u"Réservé");
  S->ModifierOrdre(Utilisateur, 3);
  S->ModifierActivation(Utilisateur, false);
  const TypeAvisChefDEtablissement utilisateur = Lire(Avis(), Utilisateur);
  EXPECT_EQ(utilisateur.Libelle, u"Réservé");
  EXPECT_EQ(utilisateur.Ordre, 3);
  EXPECT_FALSE(utilisateur.Actif);
  EXPECT_EQ(MessageDe([&] { S->ModifierLibelle(Utilisateur + 100, u"X"); }), cInexistant);
}

TEST_F(Orientation, AvisEtCommentairesDOrientation) {
  const IPtr<IServiceAvisOrientation> avis = ServicesInvocables::Service<IServiceAvisOrientation>(B.Liste());
  uint32_t favorable = 0, reserve = 0;
  avis->Creer(u"Favorable", favorable);
  TypeAvisOrientation modele{};
  modele.Libelle = u"Réservé";
  avis->CreerSurModele(modele, reserve);
  avis->ModifierLibelle(reserve, u"Avec réserve");
  EXPECT_EQ(Lire(*Base().XiAvisOrientation(), reserve).Libelle, u"Avec réserve");
  uint32_t doublon = 0;
  EXPECT_ANY_THROW(avis->Creer(u"Favorable", doublon));
  const IPtr<IResultatOperationTableau> partiel = ResultatsServicesEssai::Partiel(
      avis->SupprimerTableau({favorable, reserve + 100, reserve}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Base().XiAvisOrientation()->NbArticles(), 0u);

  // No getter: the comments' service is found by its GUID.
  const IPtr<IServiceCommentaireOrientation> commentaires =
      ServicesInvocables::Service<IServiceCommentaireOrientation>(B.Liste());
  TXiCommentaireOrientation& table = *Base().XiCommentaireOrientation();
  uint32_t commentaire = 0;
  commentaires->Creer(u"Projet réfléchi", commentaire);
  commentaires->Modifier(commentaire, u"Projet mûri");
  EXPECT_EQ(Lire(table, commentaire).Libelle, u"Projet mûri");
  const uint32_t ident = Lire(table, commentaire).Ident;
  TypeCommentaireOrientation record{ident + 3, u"Projet à préciser"};
  commentaires->ModifierSurModele(commentaire, record);
  EXPECT_EQ(record.Ident, ident + 3);
  EXPECT_EQ(Lire(table, commentaire).Ident, ident);
  EXPECT_EQ(Lire(table, commentaire).Libelle, u"Projet à préciser");
  EXPECT_EQ(MessageDe([&] { commentaires->Modifier(commentaire + 100, u"X"); }), cInexistant);
  commentaires->Supprimer(commentaire);
  EXPECT_EQ(table.NbArticles(), 0u);
  EXPECT_EQ(MessageDe([&] { commentaires->Supprimer(commentaire); }), cInexistant);
}

TEST_F(Orientation, ModelesDOrientation) {
  const IPtr<IServiceModeleOrientation> modeles = ServicesInvocables::Service<IServiceModeleOrientation>(B.Liste());
  TXiModeleOrientation& table = *Base().XiModeleOrientation();
  TypeModeleOrientation standard;
  table.InitialiserArticle(standard);
  standard.OrigineCreation = OCMO_Pre_Standard;
  standard.Libelle = u"Standard";
  uint32_t integre = 0, utilisateur = 0;
  modeles->CreerSurModele(standard, integre);
  modeles->Creer(u"Mon modèle", utilisateur);
  EXPECT_EQ(Lire(table, utilisateur).OrigineCreation, OCMO_Utilisateur);

  // The whole row, even on the built-in layout: the caller's record takes
  // the stored ident.
  const uint32_t ident = Lire(table, integre).Ident;
  TypeModeleOrientation record = Lire(table, integre);
  record.Ident = ident + 11;
  record.Libelle = u"Standard (établissement)";
  modeles->Modifier(integre, record);
  EXPECT_EQ(record.Ident, ident);
  EXPECT_EQ(Lire(table, integre).Libelle, u"Standard (établissement)");

  EXPECT_EQ(MessageDe([&] { modeles->Supprimer(integre); }), cParDefaut);
  EXPECT_TRUE(table.ArticleExiste(integre));
  modeles->Supprimer(utilisateur);
  EXPECT_FALSE(table.ArticleExiste(utilisateur));
  EXPECT_EQ(MessageDe([&] { modeles->Modifier(utilisateur, record); }), cInexistant);
}

}  // namespace ServicesOrientationTest

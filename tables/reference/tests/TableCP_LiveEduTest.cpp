// The LiveEdu accounts: state labels, defaults of a new account, the index on
// the state, and the getters of an account that may be absent.
#include "tables/communication/TableCP_LiveEdu.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "platform/Exceptions.h"
#include "tables/reference/tests/BaseTrvEssai.h"
#include "tables/reference/tests/BaseUTIEssai.h"

namespace TableCP_LiveEduTest {

namespace {

TEST(TableCP_LiveEdu, LibellesDesEtats) {
  const struct {
    TypeEtatLiveEdu Etat;
    const char* Libelle;
  } kCas[] = {
      {ELE_DemandeCreation, "LiveEdu non activé"},
      {ELE_EchecCreation, "Erreur d'activation de LiveEdu"},
      {ELE_Normal, "LiveEdu actif"},
      {ELE_DemandeModification, ""},
      {ELE_EchecModification, ""},
      {ELE_Fantome, ""},
      {ELE_DemandeSuppression, ""},
  };
  for (const auto& cas : kCas) EXPECT_EQ(Utf8Trv(LibelleEtatLiveEdu(cas.Etat)), cas.Libelle) << cas.Etat;
  EXPECT_THROW(LibelleEtatLiveEdu(static_cast<TypeEtatLiveEdu>(7)), ERangeError);
}

TEST(TableCP_LiveEdu, NouveauCompteSynchroniseEtVidePourLeReste) {
  TBaseUTIEssai base;
  TypeLiveEdu compte;
  compte.Ident = 9;
  compte.Email = u"a@b.fr";
  compte.Etat = ELE_Fantome;
  compte.Synchronise = false;
  base.LiveEdu->InitialiserArticle(compte);
  EXPECT_EQ(compte.Ident, 0u);
  EXPECT_TRUE(compte.Email.empty());
  EXPECT_EQ(compte.Etat, ELE_DemandeCreation);
  EXPECT_TRUE(compte.Synchronise);
}

TEST(TableCP_LiveEdu, LIndexDesEtatsAdmetLesDoublonsDansLOrdreDesNumeros) {
  TBaseUTIEssai base;
  EXPECT_EQ(base.CreerLiveEdu(u"un@x.fr", ELE_Normal), 1u);
  EXPECT_EQ(base.CreerLiveEdu(u"deux@x.fr", ELE_DemandeCreation), 2u);
  EXPECT_EQ(base.CreerLiveEdu(u"trois@x.fr", ELE_Normal), 3u);
  EXPECT_EQ(NumerosIndexTrv(base.LiveEdu->FIndexEtat), "[2, 1, 3]");
  EXPECT_EQ(base.LiveEdu->FIndexEtat->NbArticles(), 3);
}

TEST(TableCP_LiveEdu, LectureDUnCompteAbsentOuPresent) {
  TBaseUTIEssai base;
  EXPECT_TRUE(base.LiveEdu->GetEmail(1).empty());
  EXPECT_EQ(base.LiveEdu->GetEtat(1), ELE_DemandeCreation);
  EXPECT_EQ(base.LiveEdu->GetEtat(0), ELE_DemandeCreation);
  EXPECT_TRUE(base.LiveEdu->GetMotDePasse(1).GetMotDePasse().empty());

  TypeLiveEdu compte;
  base.LiveEdu->InitialiserArticle(compte);
  compte.Email = u"élève@école.fr";
  compte.Etat = ELE_EchecCreation;
  compte.MotDePasse.SetMotDePasse(u"secret");
  const uint32_t numero = base.LiveEdu->Creer(compte);
  EXPECT_EQ(Utf8Trv(base.LiveEdu->GetEmail(numero)), "élève@école.fr");
  EXPECT_EQ(base.LiveEdu->GetEtat(numero), ELE_EchecCreation);
  EXPECT_EQ(Utf8Trv(base.LiveEdu->GetMotDePasse(numero).GetMotDePasse()), "SECRET");
}

TEST(TableCP_LiveEdu, UnCompteReferenceNeSeSupprimePas) {
  TBaseUTIEssai base;
  const uint32_t compte = base.CreerLiveEdu(u"un@x.fr");
  base.CreerUtilisateur(u"Durand", u"durand", GU_Standard, compte);
  EXPECT_THROW(base.LiveEdu->Supprimer(compte), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(base.LiveEdu->ArticleExiste(compte));
}

}  // namespace

}  // namespace TableCP_LiveEduTest

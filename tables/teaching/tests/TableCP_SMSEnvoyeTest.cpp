// The sent text messages: the gateway identifier unique, the references of
// the template, recipient and person concerned by kind, and the finders.
#include "tables/communication/TableCP_SMSEnvoye.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/communication/TableTrv_SMSEnvoye.h"
#include "tables/teaching/tests/MessagesEssai.h"

namespace TableCP_SMSEnvoyeTest {

namespace {

using V = std::vector<uint32_t>;

V Numeros(const TCardinalDynArray& ATableau) {
  V numeros;
  for (int32_t i = 0; i < ATableau.Length(); ++i) numeros.push_back(ATableau[i]);
  return numeros;
}

struct TSMSEnvoyesEssai {
  TSMSEnvoyesEssai() : SMS(new TXiSMSEnvoye(M.SMSTypes.get())) {
    SMS->SetAssocParGenreValeurEtTable(&M.Assoc);
    SMS->DeclarerReferences();
  }
  uint32_t Envoyer(const char16_t* AJVSMID, TypeGenreIndividuMessage AGenreDestinataire, uint32_t ADestinataire,
                   TypeGenreIndividuMessage AGenreCible, uint32_t ACible, uint32_t ASMSType = 0) {
    TypeSMSEnvoyeCP sms;
    SMS->InitialiserArticle(sms);
    sms.JVSMID = AJVSMID;
    sms._GenreDestinataire = Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(AGenreDestinataire);
    sms.NumeroDestinataire = ADestinataire;
    sms.NomDestinataire = u"Nom";
    sms.TelDestinataire = u"0601020304";
    sms._GenreCible = Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(AGenreCible);
    sms.NumeroCible = ACible;
    sms.NumeroSMSType = ASMSType;
    sms.ProduitEnvoyeur = PMK_VIRAMEL;
    return SMS->Creer(sms);
  }

  TMessagesEssai M;
  // Goes before the tables it refers to.
  std::unique_ptr<TXiSMSEnvoye> SMS;
};

}  // namespace

TEST(TableCP_SMSEnvoye, NouveauSMSVide) {
  TSMSEnvoyesEssai essai;
  TypeSMSEnvoyeCP sms;
  sms.Cout = 2.5;
  sms.CodeStatut = 3;
  sms.JVSMID = u"x";
  essai.SMS->InitialiserArticle(sms);
  EXPECT_EQ(sms.Cout, 0.0);
  EXPECT_EQ(sms.CodeStatut, 0);
  EXPECT_TRUE(sms.JVSMID.empty());
  EXPECT_FALSE(sms.EstExtrait);
}

TEST(TableCP_SMSEnvoye, IdentifiantDePasserelleUnique) {
  TSMSEnvoyesEssai essai;
  const uint32_t eleve = essai.M.R.CreerEleve(u"Eleve");
  EXPECT_NE(essai.Envoyer(u"", GIM_Eleve, eleve, GIM_Eleve, eleve), 0u);
  EXPECT_THROW(essai.Envoyer(u"", GIM_Eleve, eleve, GIM_Eleve, eleve), EExceptionCreationImpossible);
  EXPECT_NE(essai.Envoyer(u"A1", GIM_Eleve, eleve, GIM_Eleve, eleve), 0u);
  EXPECT_THROW(essai.Envoyer(u"A1", GIM_Eleve, eleve, GIM_Eleve, eleve), EExceptionCreationImpossible);
}

TEST(TableCP_SMSEnvoye, ReferencesParGenre) {
  TSMSEnvoyesEssai essai;
  const uint32_t eleve = essai.M.R.CreerEleve(u"Eleve");
  const uint32_t prof = essai.M.CreerProfesseur(u"Prof");
  const uint32_t modele = essai.M.CreerSMSType(u"Absence", GIM_Responsable, CM_AbsenceEtRetard);
  // 0 is allowed for the template, the recipient and the person concerned.
  EXPECT_NE(essai.Envoyer(u"1", GIM_Professeur, 0, GIM_Eleve, 0), 0u);
  EXPECT_NE(essai.Envoyer(u"2", GIM_Professeur, prof, GIM_Eleve, eleve, modele), 0u);
  EXPECT_THROW(essai.Envoyer(u"3", GIM_Professeur, prof + 40, GIM_Eleve, eleve), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Envoyer(u"4", GIM_Professeur, prof, GIM_Eleve, eleve + 40), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.Envoyer(u"5", GIM_Professeur, prof, GIM_Eleve, eleve, modele + 40),
               EExceptionReferencementInvalide);
  EXPECT_THROW(essai.M.SMSTypes->Supprimer(modele), EExceptionReferencementArticleSurSuppression);
  TCardinalDynArray numeros;
  essai.SMS->NumerosSMSDeSMSType(modele, numeros);
  EXPECT_EQ(Numeros(numeros).size(), 1u);
}

TEST(TableCP_SMSEnvoye, RecherchesParPersonneEtGenre) {
  TSMSEnvoyesEssai essai;
  const uint32_t eleve = essai.M.R.CreerEleve(u"Eleve");
  const uint32_t parent = essai.M.R.CreerResponsable(u"Parent", u"P");
  // Rows of different tables may share a number.
  Chaine nom = u"P";
  uint32_t prof = essai.M.CreerProfesseur(nom.c_str());
  while (prof < eleve && nom.size() < 100) {
    nom += u"x";
    prof = essai.M.CreerProfesseur(nom.c_str());
  }
  ASSERT_EQ(prof, eleve);
  const uint32_t a = essai.Envoyer(u"a", GIM_Responsable, parent, GIM_Eleve, eleve);
  const uint32_t b = essai.Envoyer(u"b", GIM_Professeur, prof, GIM_Professeur, prof);
  const uint32_t c = essai.Envoyer(u"c", GIM_Responsable, parent, GIM_Eleve, eleve);
  TCardinalDynArray numeros;
  essai.SMS->NumerosSMSDeCible(eleve, GIM_Eleve, numeros);
  EXPECT_EQ(Numeros(numeros), (V{a, c}));
  essai.SMS->NumerosSMSDeCible(prof, GIM_Professeur, numeros);
  EXPECT_EQ(Numeros(numeros), (V{b}));
  essai.SMS->NumerosSMSDeDestinataire(parent, GIM_Responsable, numeros);
  EXPECT_EQ(Numeros(numeros), (V{a, c}));
  essai.SMS->NumerosSMSDeDestinataire(parent, static_cast<int32_t>(GIM_Responsable), numeros);
  EXPECT_EQ(Numeros(numeros), (V{a, c}));

  TypeSMSEnvoyeCP sms;
  essai.SMS->LireArticle(b, sms);
  EXPECT_EQ(TXiSMSEnvoye::GenreDestinataire(sms), GIM_Professeur);
  EXPECT_EQ(TXiSMSEnvoye::GenreCible(sms), GIM_Professeur);

  // The recipient cannot go while messages name it; the service clears the
  // number, keeping the name and telephone number as history.
  EXPECT_THROW(essai.M.R.Responsables->Supprimer(parent), EExceptionReferencementArticleSurSuppression);
  for (uint32_t numero : {a, c}) {
    essai.SMS->LireArticle(numero, sms);
    sms.NumeroDestinataire = 0;
    essai.SMS->Modifier(numero, sms);
  }
  EXPECT_TRUE(essai.M.R.Responsables->Supprimer(parent));
  essai.SMS->NumerosSMSDeDestinataire(parent, GIM_Responsable, numeros);
  EXPECT_TRUE(Numeros(numeros).empty());
  essai.SMS->LireArticle(a, sms);
  EXPECT_EQ(sms.NomDestinataire, u"Nom");
  EXPECT_EQ(sms.TelDestinataire, u"0601020304");
}

}  // namespace TableCP_SMSEnvoyeTest

// The printing and single-user parameter blocks: defaults, numbered
// operations (only what changed travels), replay by a peer, "MP" bytes, and
// the single-user block's passwords as its only recorded operations.
#include "tables/settings/ParametresTrv_Impression.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "foundation/ExceptionNet.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Monoposte.h"
#include "tables/reference/tests/ParametresBlocsEssai.h"

namespace ParametresTrv_ImpressionTest {

namespace {

using TBlocImpression = TBlocSuivi<TParametresImpression>;
using TBlocMonoposte = TBlocSuivi<TParametresMonoposte>;
using MethodesReleve = TMethodesOptionsImpressionServiceReleve;
using MethodesBulletin = TMethodesOptionsImpressionServiceBulletin;

std::string Booleen(bool AValeur) { return AValeur ? "1" : "0"; }

std::string EtatImpression(const TParametresImpression& ABloc) {
  return "MoyenneGenerale=" + Booleen(ABloc.GetImprimerMoyenneGenerale()) +
         " Alarme=" + Booleen(ABloc.GetImpressionAlarmeSurNombrePages()) +
         " Seuil=" + std::to_string(ABloc.GetImpressionSeuilAlarmeSurNombrePages()) +
         " ROIS=" + std::to_string(MethodesReleve::EnsembleEnCardinal(ABloc.GetOptionsServiceReleve())) +
         " ROISS=" + std::to_string(MethodesReleve::EnsembleEnCardinal(ABloc.GetOptionsSousServiceReleve())) +
         " RIA=" + Booleen(ABloc.GetImprimerAnnotationReleve()) +
         " BOIS=" + std::to_string(MethodesBulletin::EnsembleEnCardinal(ABloc.GetOptionsServiceBulletin())) +
         " BOISS=" + std::to_string(MethodesBulletin::EnsembleEnCardinal(ABloc.GetOptionsSousServiceBulletin())) +
         " BIA=" + Booleen(ABloc.GetImprimerAnnotationBulletin());
}

IPtr<ICustomParametre> C(uint32_t AValeur, const Chaine& ANom) { return TParametresBase::CreerParametreCardinal(AValeur, ANom); }
IPtr<ICustomParametre> B(bool AValeur, const Chaine& ANom) { return TParametresBase::CreerParametreBooleen(AValeur, ANom); }

TypeParamImpServicesReleve Releve(bool AAnnotation, uint32_t AService, uint32_t ASousService) {
  return {AAnnotation, MethodesReleve::CardinalEnEnsemble(AService), MethodesReleve::CardinalEnEnsemble(ASousService)};
}

TypeParamImpBulletin Bulletin(bool AAnnotation, uint32_t AService, uint32_t ASousService) {
  return {AAnnotation, MethodesBulletin::CardinalEnEnsemble(AService),
          MethodesBulletin::CardinalEnEnsemble(ASousService)};
}

struct TCasOperation {
  const char* nom;
  std::function<void(TParametresImpression&)> changer;
  const char* journal;
};

// One change per operation, from the defaults.
const TCasOperation kOperations[] = {
    {"moyenne générale", [](auto& b) { b.SetImprimerMoyenneGenerale(false); }, "avant ? op0[=b0] "},
    {"alarme", [](auto& b) { b.SetImpressionAlarmeSurNombrePages(true); }, "avant ? op1[=b1] "},
    {"seuil", [](auto& b) { b.SetImpressionSeuilAlarmeSurNombrePages(250); }, "avant ? op2[=c250] "},
    {"relevé", [](auto& b) { b.SetParamImpServicesReleve(Releve(false, 3, 255)); }, "avant ? op3[RIA=b0,ROIS=c3] "},
    {"bulletin", [](auto& b) { b.SetParamImpBulletin(Bulletin(true, 511, 256)); }, "avant ? op4[BOISS=c256] "},
};

}  // namespace

// ================================================================ option sets

TEST(TypeConfigurationImpressionService, ImagesDesEnsembles) {
  TypeOptionsImpressionServiceReleve releve{OISR_Absent, OISR_CoeffNul};
  EXPECT_EQ(MethodesReleve::EnsembleEnCardinal(releve), 0x81u);
  // The reverse keeps the low byte.
  EXPECT_EQ(MethodesReleve::EnsembleEnCardinal(MethodesReleve::CardinalEnEnsemble(0x1FF)), 0xFFu);
  TypeOptionsImpressionServiceBulletin bulletin{OISB_NonNote, OISB_SansAppreciation};
  EXPECT_EQ(MethodesBulletin::EnsembleEnCardinal(bulletin), 0x102u);
  EXPECT_TRUE(MethodesBulletin::CardinalEnEnsemble(0x100).Contient(OISB_SansAppreciation));
  EXPECT_FALSE(MethodesBulletin::CardinalEnEnsemble(0x100).Contient(OISB_Absent));
  // The reverse keeps the low 16 bits.
  EXPECT_EQ(MethodesBulletin::EnsembleEnCardinal(MethodesBulletin::CardinalEnEnsemble(0x3FFFF)), 0xFFFFu);
}

// ================================================================ printing

TEST(ParametresImpression, ValeursParDefautEtInitialiser) {
  TBlocImpression a;
  EXPECT_EQ(EtatImpression(a.Bloc),
            "MoyenneGenerale=1 Alarme=0 Seuil=100 ROIS=255 ROISS=255 RIA=1 BOIS=511 BOISS=511 BIA=1");
  const std::string defauts = EtatImpression(a.Bloc);
  for (const TCasOperation& k : kOperations) k.changer(a.Bloc);
  ASSERT_NE(EtatImpression(a.Bloc), defauts);
  a.Persistance->FJournal.clear();
  a.Bloc.Initialiser();
  EXPECT_EQ(EtatImpression(a.Bloc), defauts);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(ParametresImpression, ChaqueOperationEnregistreeEtRejouee) {
  for (const TCasOperation& k : kOperations) {
    TBlocImpression a;
    k.changer(a.Bloc);
    EXPECT_EQ(a.Persistance->FJournal, k.journal) << k.nom;
    TBlocImpression b;
    RejouerOperations(a.Persistance->FOperations, b.Bloc);
    EXPECT_EQ(EtatImpression(b.Bloc), EtatImpression(a.Bloc)) << k.nom;
    EXPECT_EQ(b.Persistance->FJournal, k.journal) << k.nom;
    // The same value again: nothing.
    a.Persistance->FJournal.clear();
    k.changer(a.Bloc);
    EXPECT_EQ(a.Persistance->FJournal, "") << k.nom;
  }
}

TEST(ParametresImpression, SeulesLesValeursChangeesVoyagent) {
  TBlocImpression a;
  // Only "without appreciation" cleared from the sub-service set: 511 - 256.
  a.Bloc.SetParamImpBulletin(Bulletin(true, 511, 255));
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op4[BOISS=c255] ");
  a.Persistance->FJournal.clear();
  a.Bloc.SetParamImpServicesReleve(Releve(true, 255, 0));
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op3[ROISS=c0] ");
  a.Persistance->FJournal.clear();
  a.Bloc.SetParamImpBulletin(Bulletin(false, 1, 2));
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op4[BIA=b0,BOIS=c1,BOISS=c2] ");
}

TEST(ParametresImpression, RejeuPartielGardeLesAutresValeurs) {
  TParametresImpression b;
  b.SetParamImpServicesReleve(Releve(true, 5, 6));
  b.SetParamImpBulletin(Bulletin(true, 7, 8));
  TDictionnaireParametres releve;
  releve.Add(u"RIA", B(false, u"RIA"));
  b.ExecuterOperation(TParametresImpression::cOperationParamImpServicesReleve, releve);
  EXPECT_FALSE(b.GetImprimerAnnotationReleve());
  EXPECT_EQ(MethodesReleve::EnsembleEnCardinal(b.GetOptionsServiceReleve()), 5u);
  EXPECT_EQ(MethodesReleve::EnsembleEnCardinal(b.GetOptionsSousServiceReleve()), 6u);
  TDictionnaireParametres bulletin;
  bulletin.Add(u"BOISS", C(0x300, u"BOISS"));
  b.ExecuterOperation(TParametresImpression::cOperationParamImpBulletin, bulletin);
  EXPECT_TRUE(b.GetImprimerAnnotationBulletin());
  EXPECT_EQ(MethodesBulletin::EnsembleEnCardinal(b.GetOptionsServiceBulletin()), 7u);
  EXPECT_EQ(MethodesBulletin::EnsembleEnCardinal(b.GetOptionsSousServiceBulletin()), 0x300u);
}

TEST(ParametresImpression, RejeuIncompletEtNumerosInconnus) {
  TBlocImpression a;
  const std::string avant = EtatImpression(a.Bloc);
  for (uint32_t operation = 0; operation <= 2; ++operation) {
    TDictionnaireParametres valeurs;
    valeurs.Add(u"RIA", B(true, u"RIA"));
    try {
      a.Bloc.ExecuterOperation(operation, valeurs);
      ADD_FAILURE() << operation;
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(VersUtf8(e.Message()), "Nom de paramètres inconnu") << operation;
    }
  }
  TDictionnaireParametres vide;
  for (uint32_t operation : {3u, 4u, 5u, 99u}) a.Bloc.ExecuterOperation(operation, vide);
  TDictionnaireParametres malType;
  malType.Add(u"", C(1, u""));
  EXPECT_THROW(a.Bloc.ExecuterOperation(TParametresImpression::cOperationImprimerMoyenneGenerale, malType),
               EInvalidCast);
  EXPECT_EQ(EtatImpression(a.Bloc), avant);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

// ================================================================ single-user mode

TEST(ParametresMonoposte, InitialiserDonneLesDroitsDesDeuxModes) {
  TBlocMonoposte a;
  TypeOptionsModeMonoposte options;
  options.Drapeaux[7] = true;  // the eighth and ninth flags are left alone
  options.DrapeauxFin[1] = true;
  a.Bloc.SetOptionsMode(0, options);
  a.Bloc.SetOptionsMode(1, options);
  a.Bloc.SetMode(3);
  a.Bloc.SetNombre(-4);
  a.Bloc.SetDrapeauStocke(0x0102);
  // A plain store: neither announced nor recorded.
  EXPECT_EQ(a.Persistance->FJournal, "avant avant ");
  EXPECT_EQ(a.Bloc.GetDrapeauStocke(), 0x0102);
  a.Persistance->FJournal.clear();
  a.Bloc.Initialiser();
  EXPECT_EQ(a.Persistance->FJournal, "");
  EXPECT_EQ(a.Bloc.GetMode(), 0);
  EXPECT_EQ(a.Bloc.GetNombre(), 0);
  EXPECT_EQ(a.Bloc.GetDrapeauStocke(), 0);
  for (int32_t mode : {1, 2}) EXPECT_EQ(a.Bloc.GetMotDePasse(mode).GetMotDePasse(), u"");

  TypeDroitsModeMonoposte tous;
  tous.Drapeaux.fill(true);
  tous.Nombres = {0, 1};
  tous.DrapeauxFin = {true, true, true, false, true};
  EXPECT_TRUE(a.Bloc.GetDroitsMode(0) == tous);
  TypeDroitsModeMonoposte aucun;
  aucun.Nombres = {0, 1};
  EXPECT_TRUE(a.Bloc.GetDroitsMode(1) == aucun);

  const TypeOptionsModeMonoposte& premier = a.Bloc.GetOptionsMode(0);
  const TypeOptionsModeMonoposte& second = a.Bloc.GetOptionsMode(1);
  for (int i = 0; i < 7; ++i) {
    EXPECT_TRUE(premier.Drapeaux[i]) << i;
    EXPECT_FALSE(second.Drapeaux[i]) << i;
  }
  for (const TypeOptionsModeMonoposte* o : {&premier, &second}) {
    EXPECT_TRUE(o->Drapeaux[7]);
    EXPECT_FALSE(o->Drapeaux[8]);
    EXPECT_EQ(o->Nombres[0], 0);
    EXPECT_EQ(o->Nombres[1], 1);
    EXPECT_TRUE(o->DrapeauxFin[1]);
  }
  EXPECT_TRUE(premier.DrapeauxFin[0]);
  EXPECT_FALSE(second.DrapeauxFin[0]);
}

TEST(ParametresMonoposte, SeulsLesMotsDePasseSontEnregistres) {
  TBlocMonoposte a;
  a.Bloc.Initialiser();
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasse(u"secret");
  a.Bloc.SetMotDePasse(motDePasse, 2);
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op1[=s\"" + VersUtf8(motDePasse.EnHexa()) + "\"] ");
  EXPECT_EQ(a.Bloc.GetMotDePasse(2).GetMotDePasse(), u"SECRET");
  a.Persistance->FJournal.clear();
  // The same bytes: nothing; a mode other than 1 or 2: nothing.
  a.Bloc.SetMotDePasse(motDePasse, 2);
  a.Bloc.SetMotDePasse(motDePasse, 3);
  a.Bloc.SetMotDePasse(motDePasse, 0);
  EXPECT_EQ(a.Persistance->FJournal, "");
  EXPECT_EQ(a.Bloc.GetMotDePasse(1).GetMotDePasse(), u"");
  a.Bloc.SetMotDePasse(motDePasse, 1);
  EXPECT_EQ(a.Persistance->FJournal.substr(0, 13), "avant ? op0[=");

  // Rights and options: announced, never recorded; other modes ignored.
  a.Persistance->FJournal.clear();
  TypeDroitsModeMonoposte droits;
  droits.Nombres = {7, 8};
  a.Bloc.SetDroitsMode(1, droits);
  a.Bloc.SetDroitsMode(1, droits);
  a.Bloc.SetDroitsMode(2, droits);
  TypeOptionsModeMonoposte options;
  options.DrapeauxFin[1] = true;
  a.Bloc.SetOptionsMode(0, options);
  a.Bloc.SetOptionsMode(-1, options);
  EXPECT_EQ(a.Persistance->FJournal, "avant avant ");
  EXPECT_TRUE(a.Bloc.GetDroitsMode(1) == droits);
  EXPECT_TRUE(a.Bloc.GetOptionsMode(0) == options);
  EXPECT_THROW(a.Bloc.GetDroitsMode(2), ERangeError);
  EXPECT_THROW(a.Bloc.GetMotDePasse(0), ERangeError);

  // Received operations change nothing.
  const Chaine avant = a.Bloc.GetMotDePasse(2).EnHexa();
  TDictionnaireParametres valeurs;
  valeurs.Add(u"", TParametresBase::CreerParametreChaine(Chaine(56, u'0'), u""));
  a.Bloc.ExecuterOperation(TParametresMonoposte::cOperationMotDePasseMode2, valeurs);
  EXPECT_EQ(a.Bloc.GetMotDePasse(2).EnHexa(), avant);
}

// ================================================================ in a base

namespace {

class TBaseXiImpressionEssai : public TBaseXi {
  MK_CLASSE(TBaseXiImpressionEssai);

 public:
  explicit TBaseXiImpressionEssai(int32_t ANumeroBase) : TBaseXi(ANumeroBase) {}
  TParametresImpression* Impression = nullptr;
  TParametresMonoposte* Monoposte = nullptr;

 protected:
  void CreerParametres() override {
    Impression = new TParametresImpression();
    AjouterParametres(Impression);
    Monoposte = new TParametresMonoposte();
    AjouterParametres(Monoposte);
  }
  void CreerTables() override {}
};
MK_DEFINIR_CLASSE(TBaseXiImpressionEssai, TBaseXi, nullptr)

class TContexteImpression : public TContexteParametresEssai {
 public:
  TContexteImpression() : TContexteParametresEssai(TBaseXi::Creer<TBaseXiImpressionEssai>(0)) {
    auto* baseXi = static_cast<TBaseXiImpressionEssai*>(BaseXi);
    Impression = baseXi->Impression;
    Monoposte = baseXi->Monoposte;
    Attacher({{Impression, cNomGroupeParametresImpression}, {Monoposte, cNomGroupeParametresMonoposte}});
  }
  TParametresImpression* Impression;
  TParametresMonoposte* Monoposte;
};

}  // namespace

TEST(ParametresImpression, CommandesMP) {
  TContexteImpression c;
  c.Base->SetModeClientServeur(true);
  for (const TCasOperation& k : kOperations) k.changer(*c.Impression);
  const std::string entete = HexTexte("PARAMBASE") + HexTexte("IMP");
  const std::string cardinal = HexTexte("TPARAMETRECARDINAL");
  const std::string booleen = HexTexte("TPARAMETREBOOLEEN");
  const std::vector<std::string> attendues = {
      entete + "00000000" + "01000000" + HexTexte("") + booleen + "00",
      entete + "01000000" + "01000000" + HexTexte("") + booleen + "01",
      entete + "02000000" + "01000000" + HexTexte("") + cardinal + "FA000000",
      entete + "03000000" + "02000000" + HexTexte("RIA") + booleen + "00" + HexTexte("ROIS") + cardinal + "03000000",
      entete + "04000000" + "01000000" + HexTexte("BOISS") + cardinal + "00010000",
  };
  EXPECT_EQ(c.Base->FCommandes, attendues);

  TContexteImpression pair;
  pair.Base->SetModeClientServeur(true);
  for (const std::string& hex : c.Base->FCommandes) EXPECT_FALSE(pair.ExecuterCommande(hex));
  EXPECT_EQ(EtatImpression(*pair.Impression), EtatImpression(*c.Impression));
  EXPECT_EQ(pair.Base->FCommandes, c.Base->FCommandes);
}

TEST(ParametresMonoposte, CommandeMPDuMotDePasse) {
  TContexteImpression c;
  c.Base->SetModeClientServeur(true);
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasse(u"abc");
  c.Monoposte->SetMotDePasse(motDePasse, 1);
  ASSERT_EQ(c.Base->FCommandes.size(), 1u);
  EXPECT_EQ(c.Base->FCommandes[0], HexTexte("PARAMBASE") + HexTexte("MON") + "00000000" + "01000000" + HexTexte("") +
                                       HexTexte("TPARAMETRESTRING") + HexTexte(VersUtf8(motDePasse.EnHexa())));
  // A peer ignores it: its own password stays.
  TContexteImpression pair;
  const TypeMotDePasseCrypte avant = pair.Monoposte->GetMotDePasse(1);
  EXPECT_FALSE(pair.ExecuterCommande(c.Base->FCommandes[0]));
  EXPECT_EQ(std::memcmp(pair.Monoposte->GetMotDePasse(1).FValeurCryptee, avant.FValeurCryptee, 28), 0);
}

}  // namespace ParametresTrv_ImpressionTest

#include <gtest/gtest.h>

#include "shell/IncidentsConfiguration.h"
#include "shell/OptionsLibrairies.h"
#include "shell/OptionsProduits.h"
#include "shell/OptionsJeuxDeTests.h"
#include "shell/OptionsWrapper.h"
#include "shell/OptionsWrappers.h"
#include "shell/tests/DossierEssaiConfiguration.h"

namespace OptionsWrapperTest {

namespace {

const char* const kFichier = "programme/Options Librairies.xml";

class Remise {
 public:
  Remise() {
    GOptionsLibrairies = cOptionsLibrairiesDefaut;
    GOptionsApplicationServeurHttp = cOptionsApplicationServeurHttpDefaut;
  }
  ~Remise() {
    GOptionsLibrairies = cOptionsLibrairiesDefaut;
    GOptionsApplicationServeurHttp = cOptionsApplicationServeurHttpDefaut;
    TOptionsWrapper::SetConfirmerLecture(nullptr);
  }
};

int GQuestions = 0;
Chaine GQuestion;
bool GReponse = true;
bool Confirmer(const Chaine& AQuestion) {
  ++GQuestions;
  GQuestion = AQuestion;
  return GReponse;
}

// Every option of the library record holds its default.
bool LibrairiesParDefaut() {
  TOptionsWrapperLibrairies wrapper;
  wrapper.Initialiser();
  for (int32_t i = 0; i < wrapper.GetNbOptions(); ++i)
    if (!wrapper.EstValeurParDefautOptionNumero(i)) return false;
  return true;
}

int32_t Numero(const TOptionsWrapper& AWrapper, const Chaine& AChemin) {
  for (int32_t i = 0; i < AWrapper.GetNbOptions(); ++i)
    if (AWrapper.GetNomOptionNumero(i) == AChemin) return i;
  return -1;
}

TEST(OptionsWrapper, DeclarationsDesOptionsLibrairies) {
  Remise remise;
  TOptionsWrapperLibrairies wrapper;
  EXPECT_EQ(wrapper.NomOptions(), u"Options Librairies");
  ASSERT_EQ(wrapper.Options().size(), 17u);
  EXPECT_EQ(wrapper.Options()[0].Name, u"debug");
  EXPECT_EQ(wrapper.Options()[1].Name, u"trace.actif");
  EXPECT_EQ(wrapper.Options()[7].Name, u"assertions.asm_int_3");
  EXPECT_EQ(wrapper.Options()[7].Offset, static_cast<int32_t>(offsetof(TypeOptionsLibrairies, assertions)));
  EXPECT_EQ(wrapper.Options()[16].Name, u"GestionTransfertFlux.CalculEmpreinteFluxComplet");
  EXPECT_EQ(wrapper.Options()[6].Descr, u"ignore interdiction usage article \"courant\"");
  wrapper.Initialiser();
  EXPECT_EQ(wrapper.GetNbOptions(), 17);
  const int32_t assertion = Numero(wrapper, u"assertions.asm_int_3");
  ASSERT_GE(assertion, 0);
  EXPECT_EQ(wrapper.GetValeurOptionNumero(assertion), u"cAssertStd");
  EXPECT_EQ(wrapper.GetTypeOptionNumero(assertion), u"TypeOptionAssert");
  EXPECT_EQ(wrapper.GetDescriptionOptionNumero(assertion), u"Point d'arrêt automatique sur assertion fausse");
  const int32_t taille = Numero(wrapper, u"reseau.TaillePaquetsFlux");
  EXPECT_EQ(wrapper.GetTypeOptionNumero(taille), u"Cardinal");
  EXPECT_EQ(wrapper.GetValeurOptionNumero(taille), u"64");
  const int32_t profondeur = Numero(wrapper, u"resultatbase.profondeurpileappels");
  EXPECT_EQ(wrapper.GetValeurOptionNumero(profondeur), u"-1");
  EXPECT_EQ(wrapper.GetTypeOptionNumero(Numero(wrapper, u"debug")), u"Boolean");
  EXPECT_EQ(wrapper.GetValeurOptionNumero(Numero(wrapper, u"xi.IgnoreCheckCurrent")), u"TRUE");
}

TEST(OptionsWrapper, EditerUnBooleenEtRevenirAuDefaut) {
  Remise remise;
  TOptionsWrapperLibrairies wrapper;
  wrapper.Initialiser();
  const int32_t debug = Numero(wrapper, u"debug");
  EXPECT_TRUE(wrapper.EstValeurParDefautOptionNumero(debug));
  EXPECT_TRUE(wrapper.EditerOptionNumero(debug, nullptr));
  EXPECT_EQ(wrapper.GetValeurOptionNumero(debug), u"TRUE");
  EXPECT_FALSE(wrapper.EstValeurParDefautOptionNumero(debug));
  EXPECT_FALSE(GOptionsLibrairies.debug);
  wrapper.Valider();
  EXPECT_TRUE(GOptionsLibrairies.debug);
  EXPECT_TRUE(wrapper.AffecterValeurParDefautAOptionNumero(debug));
  EXPECT_TRUE(wrapper.EstValeurParDefautOptionNumero(debug));
}

class SaisieEssai : public TObjetInterfacable, public IOptionSaisiesDiverses {
 public:
  SaisieEssai() : TObjetInterfacable(true) {}
  bool SaisirValeur(TypeValeurProp& AValeur, const Chaine& ACaption, const TypeListeString& ANoms, void*) override {
    Caption = ACaption;
    Noms = ANoms.Count();
    AValeur = TypeValeurProp(2);
    return true;
  }
  Chaine Caption;
  int32_t Noms = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<SaisieEssai, IOptionSaisiesDiverses>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST(OptionsWrapper, EditerUneEnumerationParLeServiceDeSaisie) {
  Remise remise;
  TOptionsWrapperLibrairies wrapper;
  wrapper.Initialiser();
  IPtr<SaisieEssai> saisie(new SaisieEssai);
  wrapper.SetOptionSaisiesDiverses(IPtr<IOptionSaisiesDiverses>(saisie.get()));
  const int32_t assertion = Numero(wrapper, u"assertions.asm_int_3");
  EXPECT_TRUE(wrapper.EditerOptionNumero(assertion, nullptr));
  EXPECT_EQ(saisie->Caption, u"Modification de assertions.asm_int_3 (TypeOptionAssert)");
  EXPECT_EQ(saisie->Noms, 3);
  EXPECT_EQ(wrapper.GetValeurOptionNumero(assertion), u"cAssertDialogue");
  wrapper.Valider();
  EXPECT_EQ(GOptionsLibrairies.assertions.asm_int_3, cAssertDialogue);
}

// A wrapper written by hand over a few variables.
class WrapperManuel : public TOptionsWrapper {
 public:
  void BindOptions(TypeModeLiaison AMode) override {
    Bind(u"n", FEntier, AMode, u"entier", FEntierDefaut);
    Bind(u"g.s", FTexte, AMode, u"texte", FTexteDefaut);
    BindDateTime(u"g.d", FDate, AMode, u"date", FDateDefaut);
    Bind(u"arbre", FArbre, AMode, u"sous-arbre", FArbreDefaut);
    BindSet(u"e", &FEnsemble, AMode, 1, u"ensemble", &FEnsembleDefaut);
  }
  int32_t FEntier = 3, FEntierDefaut = 3;
  Chaine FTexte = u"a", FTexteDefaut = u"a";
  TDateTime FDate = 45000, FDateDefaut = 45000;
  TProprietes FArbre, FArbreDefaut;
  uint8_t FEnsemble = 0x05, FEnsembleDefaut = 0x05;
};

TEST(OptionsWrapper, LiaisonDeVariablesALaMain) {
  WrapperManuel wrapper;
  wrapper.FArbre.Ajouter(u"x.y", 1);
  wrapper.Initialiser();
  EXPECT_EQ(wrapper.GetNbOptions(), 5);
  EXPECT_EQ(wrapper.GetNomOptionNumero(0), u"arbre.x.y");
  EXPECT_EQ(wrapper.GetValeurOptionNumero(1), u"[0,2]");
  EXPECT_EQ(wrapper.GetTypeOptionNumero(1), u"Set");
  EXPECT_EQ(wrapper.GetNomOptionNumero(2), u"g.d");
  EXPECT_EQ(wrapper.GetValeurOptionNumero(2), u"15/03/2023");
  EXPECT_EQ(wrapper.GetTypeOptionNumero(3), u"STRING");
  EXPECT_THROW(wrapper.EstValeurParDefautOptionNumero(0), EExceptionProprieteInexistante);
  EXPECT_TRUE(wrapper.EstValeurParDefautOptionNumero(4));
  EXPECT_THROW(wrapper.Initialiser(); wrapper.BindOptions(mlInitWrapper), EListError);
  wrapper.Initialiser();
  wrapper.ValeurOptions().Affecter(u"arbre.x.y", 5);
  wrapper.ValeurOptions().Affecter(u"g.s", u"b");
  wrapper.ValeurOptions().Affecter(u"n", 9);
  wrapper.Valider();
  EXPECT_EQ(wrapper.FArbre.Get(u"x.y", 0), 5);
  EXPECT_EQ(wrapper.FTexte, u"b");
  EXPECT_EQ(wrapper.FEntier, 9);
  EXPECT_EQ(wrapper.FEntierDefaut, 3);
}

// The same options saved under a name of their own.
class WrapperManuelEnregistre : public WrapperManuel {
 public:
  WrapperManuelEnregistre() { FNomOptions = u"Options Manuelles"; }
};

// An option file whose set is an empty element: the set option becomes
// empty, the others are read as usual.
TEST(OptionsWrapper, EnsembleVideDansLeFichier) {
  DossierEssaiConfiguration dossier;
  Remise remise;
  dossier.Ecrire("programme/Options Manuelles.xml", "<Options><Set nom=\"e\"/><Integer nom=\"n\" val=\"8\"/></Options>");
  WrapperManuelEnregistre wrapper;
  wrapper.Initialiser();
  wrapper.FromFile();
  EXPECT_EQ(wrapper.FEnsemble, 0);
  EXPECT_EQ(wrapper.FEntier, 8);
  EXPECT_TRUE(dossier.Existe("programme/Options Manuelles.xml"));
}

TEST(OptionsWrapper, SansFichierRienNEstDemande) {
  DossierEssaiConfiguration dossier;
  Remise remise;
  GQuestions = 0;
  TOptionsWrapper::SetConfirmerLecture(&Confirmer);
  ChargerOptions();
  EXPECT_EQ(GQuestions, 0);
  EXPECT_FALSE(GOptionsLibrairies.trace.actif);
  EXPECT_EQ(GOptionsCommunProduits.SMS.PortServeurTest, 80);
  EXPECT_TRUE(IncidentsConfiguration::Liste().empty());
}

TEST(OptionsWrapper, DebugDesLibrairiesPourLeServeurWeb) {
  const struct {
    const char* Cas;
    const char* Librairies;
    const char* ServeurHttp;
    bool Debug;
    TypeOptionHttpFenetreDebug Fenetre;
  } cas[] = {
      {"sans debug", nullptr, nullptr, false, HttpFenetreDebug_Inaccessible},
      {"debug des librairies", "<Options><Boolean nom=\"debug\" val=\"-1\"/></Options>", nullptr, true,
       HttpFenetreDebug_Accessible},
      {"le fichier du serveur l'emporte", "<Options><Boolean nom=\"debug\" val=\"-1\"/></Options>",
       "<Options><Integer nom=\"FenetreDebug\" val=\"1\"/></Options>", true, HttpFenetreDebug_AccessibleLimite},
  };
  for (const auto& c : cas) {
    DossierEssaiConfiguration dossier;
    Remise remise;
    if (c.Librairies) dossier.Ecrire(kFichier, c.Librairies);
    if (c.ServeurHttp) dossier.Ecrire("programme/Options VIRAMEL.NET.xml", c.ServeurHttp);
    ChargerOptions();
    EXPECT_EQ(bool(GOptionsApplicationServeurHttp.Debug), c.Debug) << c.Cas;
    EXPECT_EQ(GOptionsApplicationServeurHttp.FenetreDebug, c.Fenetre) << c.Cas;
    EXPECT_TRUE(GOptionsApplicationServeurHttp.ChiffrementNumeroRessource) << c.Cas;
  }
}

TEST(OptionsWrapper, ExpirationDesSessionsLueDansSonFichier) {
  DossierEssaiConfiguration dossier;
  Remise remise;
  dossier.Ecrire("programme/Options CommunProduits .NET.xml",
                 "<Options><Integer nom=\"TempsExpirationSessionEnSecondes\" val=\"5\"/></Options>");
  ChargerOptions();
  EXPECT_EQ(GOptionsCommunProduitsServeurHttp.TempsExpirationSessionEnSecondes, 5);
  GOptionsCommunProduitsServeurHttp = cOptionsCommunProduitsServeurHttpDefaut;
}

TEST(OptionsWrapper, FichierPartielEtQuestion) {
  DossierEssaiConfiguration dossier;
  Remise remise;
  dossier.Ecrire(kFichier,
                 "<Options><Proprietes nom=\"trace\"><Boolean nom=\"actif\" val=\"-1\"/></Proprietes></Options>");
  GQuestions = 0;
  GReponse = false;
  TOptionsWrapper::SetConfirmerLecture(&Confirmer);
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>();
  EXPECT_EQ(GQuestions, 1);
  EXPECT_NE(GQuestion.find(u"(TOptionsWrapperLibrairies)"), Chaine::npos);
  EXPECT_FALSE(GOptionsLibrairies.trace.actif);
  GReponse = true;
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>();
  EXPECT_TRUE(GOptionsLibrairies.trace.actif);
  GOptionsLibrairies.trace.actif = false;
  EXPECT_TRUE(LibrairiesParDefaut());
  EXPECT_TRUE(dossier.Existe(kFichier));
}

TEST(OptionsWrapper, SansQuestionPossibleLeFichierEstLuEtSignale) {
  DossierEssaiConfiguration dossier;
  Remise remise;
  dossier.Ecrire(kFichier, "<Options><Boolean nom=\"debug\" val=\"-1\"/></Options>");
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>();
  EXPECT_TRUE(GOptionsLibrairies.debug);
  EXPECT_EQ(IncidentsConfiguration::Liste().size(), 1u);
}

TEST(OptionsWrapper, FichierIllisibleMisDeCoteEtRecordInchange) {
  const char* const cas[] = {
      "<Options><Boolean nom=\"debug\" val=\"-1\"/><Inconnu nom=\"x\"/></Options>",
      "<Options><Boolean nom=\"debug\" val=\"-1\"/><Integer nom=\"xi\" val=\"1\"/></Options>",
      "<Options><Boolean nom=\"debug\" val=\"-1\"/><String nom=\"assertions\">x</String></Options>",
      "<Options><Integer nom=\"debug\" val=\"1\"/></Options>", "pas du xml"};
  for (const char* contenu : cas) {
    DossierEssaiConfiguration dossier;
    Remise remise;
    dossier.Ecrire(kFichier, contenu);
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>();
    EXPECT_TRUE(LibrairiesParDefaut()) << contenu;
    EXPECT_FALSE(dossier.Existe(kFichier)) << contenu;
    EXPECT_EQ(dossier.Lire(std::string(kFichier) + ".illisible"), contenu);
    EXPECT_EQ(IncidentsConfiguration::Liste().size(), 2u) << contenu;
  }
}

TEST(OptionsWrapper, EcrireRelireEtSupprimer) {
  DossierEssaiConfiguration dossier;
  Remise remise;
  GOptionsApplicationServeurHttp.FenetreDebug = HttpFenetreDebug_Accessible;
  GOptionsApplicationServeurHttp.ChiffrementURL = false;
  {
    TOptionsWrapperServeurHttp wrapper;
    wrapper.Initialiser();
    wrapper.ToFile();
  }
  EXPECT_EQ(dossier.Lire("programme/Options VIRAMEL.NET.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<Options>\r\n"
            "\t<Boolean nom=\"ActiverRecuperationInfosConnexion\" val=\"0\"/>\r\n"
            "\t<Boolean nom=\"AfficherClesTraductions\" val=\"0\"/>\r\n"
            "\t<Boolean nom=\"ChiffrementNumeroRessource\" val=\"-1\"/>\r\n"
            "\t<Boolean nom=\"ChiffrementURL\" val=\"0\"/>\r\n"
            "\t<Boolean nom=\"Debug\" val=\"0\"/>\r\n"
            "\t<Integer nom=\"FenetreDebug\" val=\"2\"/>\r\n"
            "\t<Boolean nom=\"TestServeurHTTP_Enregistrement\" val=\"0\"/>\r\n"
            "</Options>\r\n");
  GOptionsApplicationServeurHttp = cOptionsApplicationServeurHttpDefaut;
  TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperServeurHttp>();
  EXPECT_EQ(GOptionsApplicationServeurHttp.FenetreDebug, HttpFenetreDebug_Accessible);
  EXPECT_FALSE(GOptionsApplicationServeurHttp.ChiffrementURL);
  TOptionsWrapperServeurHttp wrapper;
  wrapper.DeleteFile();
  EXPECT_FALSE(dossier.Existe("programme/Options VIRAMEL.NET.xml"));
  wrapper.DeleteFile();
}

TEST(OptionsWrapper, LesHuitEnregistrements) {
  Remise remise;
  struct Cas {
    std::unique_ptr<TOptionsWrapperRTTI> wrapper;
    const char16_t* nom;
    size_t options;
  };
  Cas cas[] = {
      {std::make_unique<TOptionsWrapperLibrairies>(), u"Options Librairies", 17},
      {std::make_unique<TOptionsWrapperCommunProduits>(), u"Options CommunProduits", 28},
      {std::make_unique<TOptionsWrapperCommunProduitsFichiersInternet>(), u"Options CommunProduits Fichiers Internet",
       11},
      // The four of the record, then the CAS server's: in clear allowed,
      // its authorities.
      {std::make_unique<TOptionsWrapperCommunProduitsServeurHttp>(), u"Options CommunProduits .NET", 6},
      {std::make_unique<TOptionsWrapperImpressionVIRAMEL>(), u"Options VIRAMEL Impression", 5},
      {std::make_unique<TOptionsWrapperServeurHttp>(), u"Options VIRAMEL.NET", 7},
      {std::make_unique<TOptionsWrapperVIRAMEL>(), u"Options VIRAMEL", 25},
      {std::make_unique<TOptionsWrapperTarvik>(), u"Options TARVIK", 4},
  };
  for (Cas& c : cas) {
    EXPECT_EQ(c.wrapper->NomOptions(), c.nom);
    EXPECT_EQ(c.wrapper->Options().size(), c.options) << VersUtf8(c.nom);
    c.wrapper->Initialiser();
    EXPECT_EQ(c.wrapper->GetNbOptions(), static_cast<int32_t>(c.options)) << VersUtf8(c.nom);
    for (int32_t i = 0; i < c.wrapper->GetNbOptions(); ++i)
      EXPECT_TRUE(c.wrapper->EstValeurParDefautOptionNumero(i)) << VersUtf8(c.wrapper->GetNomOptionNumero(i));
  }
  TOptionsWrapperCommunProduits communs;
  communs.Initialiser();
  EXPECT_EQ(communs.GetValeurOptionNumero(Numero(communs, u"SMS.PortServeurTest")), u"80");
  EXPECT_EQ(communs.GetTypeOptionNumero(Numero(communs, u"SMS.NomServeurTest")), u"STRING");
}

// The editor's example options: eleven, in the trees' order (names sorted
// without regard to case, sub-trees depth first), each at its default.
TEST(OptionsWrapper, OptionsDExemple) {
  GOptionsTest = cOptionsTestDefaut;
  TOptionsWrapperTest wrapper;
  wrapper.SetNomOptions(u"Test");
  EXPECT_EQ(wrapper.NomOptions(), u"Test");
  wrapper.Initialiser();
  const struct {
    const char16_t* Chemin;
    const char16_t* Type;
    const char16_t* Valeur;
    const char16_t* Description;
  } attendues[] = {
      {u"MesOptions.MaChaine", u"STRING", u"Yep", u"chaine pour test"},
      {u"MesOptions.MesSemaines", u"Set", u"[1..52]", u"des semaines"},
      {u"MesOptions.MonEnum", u"TypeEnumPourTest", u"Deux", u"enum pour test"},
      {u"MesOptions.UnCardinal", u"Cardinal", u"1500", u"un cardinal"},
      {u"MesOptions.UnExtended", u"Extended", u"3,14159265358979", u"un Extended"},
      {u"MesOptions.UnInt64", u"Int64", u"99999999999", u"un Int64"},
      {u"NotreBool", u"Boolean", u"FALSE", u"ce que fait ce booleen"},
      {u"NotreInt", u"Integer", u"3", u"une valeur entière"},
      {u"TesOptions.TonSetOfNonType", u"Set", u"[1..3,8..9]", u"set of non typé"},
      {u"TesOptions.TonSetOfType", u"TypeSetOfPourTest", u"[Un, Quatre]", u"set of typé"},
      {u"TesOptions.UneDate", u"TDateTime", u"05/11/2001", u"une date"},
  };
  ASSERT_EQ(wrapper.GetNbOptions(), static_cast<int32_t>(std::size(attendues)));
  for (int32_t i = 0; i < wrapper.GetNbOptions(); ++i) {
    const auto& a = attendues[i];
    EXPECT_EQ(wrapper.GetNomOptionNumero(i), a.Chemin) << i;
    EXPECT_EQ(wrapper.GetTypeOptionNumero(i), a.Type) << VersUtf8(a.Chemin);
    EXPECT_EQ(wrapper.GetValeurOptionNumero(i), a.Valeur) << VersUtf8(a.Chemin);
    EXPECT_EQ(wrapper.GetDescriptionOptionNumero(i), a.Description) << VersUtf8(a.Chemin);
    EXPECT_TRUE(wrapper.EstValeurParDefautOptionNumero(i)) << VersUtf8(a.Chemin);
  }
  // π to the extended float's precision, not a double's.
  const TypeValeurProp pi = wrapper.GetOptionNumero(Numero(wrapper, u"MesOptions.UnExtended")).ValeurProp;
  ASSERT_EQ(pi.TypeProp, tvExtended);
  EXPECT_EQ(pi.VExtended, 3.14159265358979323846264338327950288L);
  EXPECT_NE(pi.VExtended, static_cast<Extended>(3.14159265358979323846));
  const TypeValeurProp date = wrapper.GetOptionNumero(Numero(wrapper, u"TesOptions.UneDate")).ValeurProp;
  ASSERT_EQ(date.TypeProp, tvTDateTime);
  EXPECT_EQ(date.VTDateTime, 37200);
  // Edited in the tree, then validated into the record; the record's
  // defaults stay.
  wrapper.EditerOptionNumero(Numero(wrapper, u"NotreBool"), nullptr);
  wrapper.ValeurOptions().Affecter(u"MesOptions.UnInt64", int64_t{-5});
  EXPECT_FALSE(GOptionsTest.NotreBool);
  wrapper.Valider();
  EXPECT_TRUE(GOptionsTest.NotreBool);
  EXPECT_EQ(GOptionsTest.MesOptions.UnInt64, -5);
  EXPECT_FALSE(cOptionsTestDefaut.NotreBool);
  wrapper.Initialiser();
  EXPECT_FALSE(wrapper.EstValeurParDefautOptionNumero(Numero(wrapper, u"NotreBool")));
  GOptionsTest = cOptionsTestDefaut;
}

}  // namespace

}  // namespace OptionsWrapperTest

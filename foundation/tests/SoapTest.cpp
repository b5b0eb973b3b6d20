#include "foundation/Soap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include "foundation/tests/InterfaceSoapEssai.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"

namespace SoapTest {

using namespace SoapEssai;

namespace {

constexpr char kDebutEnveloppe[] =
    "<?xml version=\"1.0\" encoding='UTF-8'?><SOAP-ENV:Envelope "
    "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"";
constexpr char kDebutCorps[] =
    "><SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">";
constexpr char kFinEnveloppe[] = "</SOAP-ENV:Body></SOAP-ENV:Envelope>";

class Soap : public ::testing::Test {
 protected:
  void SetUp() override { EnregistrerEssai(FRegistre); }

  // The answer of a call made through the calling side and the dispatcher.
  template <class TResultat>
  TResultat Appeler(int32_t AOperation, void* const* AArguments) {
    const std::string requete = FRegistre.EnveloppeAppel(kInterfaceEssai, AOperation, AArguments);
    const Chaine action = Chaine(kEspaceInterface) + u"#" + kInterfaceEssai.Operations[AOperation].Nom;
    TResultat resultat{};
    FRegistre.LireReponse(kInterfaceEssai, AOperation, FRegistre.Executer(action, requete), &resultat);
    return resultat;
  }

  TFicheEssai Fiche() const {
    TFicheEssai fiche;
    fiche.Nom = u"Élise <&> \"D'Arc\"\r\n\t\U0001F600";
    fiche.Actif = true;
    fiche.Age = -17;
    fiche.Points = 4000000000u;
    fiche.Identifiant = -9000000000000000000;
    fiche.Moyenne = 12.75;
    fiche.Couleur = ceBleu;
    fiche.Adresse = {u"Nîmes", 30000};
    fiche.Surnoms = {u"Lili", u"", u"É"};
    fiche.Anciennes = {{u"Alès", 30100}, {u"Uzès", 30700}};
    return fiche;
  }

  TRegistreSoap FRegistre;
};

// An envelope around a call element written by hand.
std::string Requete(const std::string& AAppel, const std::string& AEspaces = std::string()) {
  return std::string(kDebutEnveloppe) + AEspaces + kDebutCorps + AAppel + kFinEnveloppe;
}

// The code and the message of the fault an answer holds.
std::pair<Chaine, Chaine> Faute(const TRegistreSoap& ARegistre, const std::string& AReponse,
                                const TInterfaceSoap& AInterface = kInterfaceEssai) {
  try {
    // Without a place for the result: only the fault is read.
    ARegistre.LireReponse(AInterface, 0, AReponse, nullptr);
  } catch (const ESoapFaute& e) {
    return {e.Code(), e.Message()};
  }
  ADD_FAILURE() << "pas de faute dans " << AReponse;
  return {};
}

}  // namespace

// The request and answer envelopes are what SOAP peers read: their text is fixed.
TEST_F(Soap, EnveloppeAppelEtReponseExactes) {
  Chaine nom = u"Zoé & <Léa>";
  int32_t fois = 2;
  void* arguments[] = {&nom, &fois};
  const std::string requete = FRegistre.EnveloppeAppel(kInterfaceEssai, oeSaluer, arguments);
  EXPECT_EQ(requete, Requete("<NS1:Saluer xmlns:NS1=\"urn:JvSvcEssai-PortEssai\">"
                             "<ANom xsi:type=\"xsd:string\">Zo\xC3\xA9 &amp; &lt;L\xC3\xA9\x61&gt;</ANom>"
                             "<AFois xsi:type=\"xsd:int\">2</AFois></NS1:Saluer>"));
  EXPECT_EQ(FRegistre.Executer(u"urn:JvSvcEssai-PortEssai#Saluer", requete),
            Requete("<NS1:SaluerResponse xmlns:NS1=\"urn:JvSvcEssai-PortEssai\"><return xsi:type=\"xsd:string\">"
                    "Bonjour Zo\xC3\xA9 &amp; &lt;L\xC3\xA9\x61&gt;, bonjour Zo\xC3\xA9 &amp; &lt;L\xC3\xA9\x61&gt;"
                    "</return></NS1:SaluerResponse>"));
}

TEST_F(Soap, EnveloppeEnregistrementsTableauxEnumeration) {
  TFicheEssai fiche;
  fiche.Nom = u"A\rB";
  fiche.Actif = true;
  fiche.Age = 7;
  fiche.Points = 4000000000u;
  fiche.Identifiant = -5;
  fiche.Moyenne = 0.1;
  fiche.Couleur = ceVert;
  fiche.Adresse = {u"Nîmes", 30000};
  fiche.Surnoms = {u"x", u""};
  fiche.Anciennes = {{u"Alès", 30100}};
  void* arguments[] = {&fiche};
  EXPECT_EQ(FRegistre.EnveloppeAppel(kInterfaceEssai, oeRenvoyer, arguments),
            Requete("<NS1:Renvoyer xmlns:NS1=\"urn:JvSvcEssai-PortEssai\">"
                    "<AFiche xsi:type=\"NS2:TFicheEssai\">"
                    "<Nom xsi:type=\"xsd:string\">A&#13;B</Nom>"
                    "<Actif xsi:type=\"xsd:boolean\">true</Actif>"
                    "<Age xsi:type=\"xsd:int\">7</Age>"
                    "<Points xsi:type=\"xsd:unsignedInt\">4000000000</Points>"
                    "<Identifiant xsi:type=\"xsd:long\">-5</Identifiant>"
                    "<Moyenne xsi:type=\"xsd:double\">0.1</Moyenne>"
                    "<Couleur xsi:type=\"xsd:string\">ceVert</Couleur>"
                    "<Adresse xsi:type=\"NS2:TAdresseEssai\"><Ville xsi:type=\"xsd:string\">N\xC3\xAEmes</Ville>"
                    "<CodePostal xsi:type=\"xsd:int\">30000</CodePostal></Adresse>"
                    "<Surnoms xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"xsd:string[2]\">"
                    "<item xsi:type=\"xsd:string\">x</item><item xsi:type=\"xsd:string\"></item></Surnoms>"
                    "<Anciennes xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:TAdresseEssai[1]\">"
                    "<item xsi:type=\"NS2:TAdresseEssai\"><Ville xsi:type=\"xsd:string\">Al\xC3\xA8s</Ville>"
                    "<CodePostal xsi:type=\"xsd:int\">30100</CodePostal></item></Anciennes>"
                    "</AFiche></NS1:Renvoyer>",
                    " xmlns:NS2=\"urn:JvSvcEssai-Types\""));
}

TEST_F(Soap, AllerRetourCompletConserveChaqueChamp) {
  TFicheEssai fiche = Fiche();
  void* arguments[] = {&fiche};
  TFicheEssai attendue = fiche;
  ++attendue.Age;
  EXPECT_EQ(Appeler<TFicheEssai>(oeRenvoyer, arguments), attendue);

  TFicheEssai vide;
  void* argumentsVides[] = {&vide};
  TFicheEssai videAttendue;
  videAttendue.Age = 1;
  EXPECT_EQ(Appeler<TFicheEssai>(oeRenvoyer, argumentsVides), videAttendue);
}

TEST_F(Soap, TableauxEtBooleens) {
  TArrayOfTexteEssai textes = {u"a", u"", u"b", u""};
  Boolean seulementVides = true;
  void* arguments[] = {&textes, &seulementVides};
  EXPECT_EQ(Appeler<int32_t>(oeCompter, arguments), 2);
  seulementVides = false;
  EXPECT_EQ(Appeler<int32_t>(oeCompter, arguments), 4);
  TArrayOfTexteEssai aucun;
  void* argumentsVides[] = {&aucun, &seulementVides};
  EXPECT_EQ(Appeler<int32_t>(oeCompter, argumentsVides), 0);
}

TEST_F(Soap, OperationSansResultatNiParametre) {
  GNombreVider = 0;
  const std::string reponse =
      FRegistre.Executer(u"urn:JvSvcEssai-PortEssai#Vider", FRegistre.EnveloppeAppel(kInterfaceEssai, oeVider, nullptr));
  EXPECT_EQ(reponse, Requete("<NS1:ViderResponse xmlns:NS1=\"urn:JvSvcEssai-PortEssai\"></NS1:ViderResponse>"));
  EXPECT_EQ(GNombreVider, 1);
  EXPECT_NO_THROW(FRegistre.LireReponse(kInterfaceEssai, oeVider, reponse, nullptr));
}

// Parameters are found by name, in any order and case; the absent ones keep
// their empty value; what the operation does not know is ignored.
TEST_F(Soap, ParametresParNom) {
  struct Cas {
    const char* appel;
    const char16_t* attendu;
  };
  const Cas cas[] = {
      {"<m:Saluer xmlns:m=\"urn:JvSvcEssai-PortEssai\"><AFois>3</AFois><ANom>Jo</ANom></m:Saluer>",
       u"Bonjour Jo, bonjour Jo, bonjour Jo"},
      {"<m:Saluer xmlns:m=\"urn:JvSvcEssai-PortEssai\"><anom>Jo</anom></m:Saluer>", u"Bonjour Jo"},
      {"<m:Saluer xmlns:m=\"urn:JvSvcEssai-PortEssai\"><Autre>9</Autre></m:Saluer>", u"Bonjour "},
      {"<m:Saluer xmlns:m=\"urn:JvSvcEssai-PortEssai\"><ANom xsi:nil=\"true\"/><AFois> +2 </AFois></m:Saluer>",
       u"Bonjour , bonjour "},
      // The way SOAP::Lite sends named, auto-typed values: a number-looking
      // text typed xsd:int, a non-ASCII text as base64.
      {"<Saluer xmlns=\"urn:JvSvcEssai-PortEssai\"><ANom xsi:type=\"xsd:int\">80</ANom>"
       "<ANom2 xsi:type=\"xsd:string\">x</ANom2></Saluer>",
       u"Bonjour 80"},
      {"<Saluer xmlns=\"urn:JvSvcEssai-PortEssai\"><ANom xsi:type=\"xsd:base64Binary\">w4lsaXNl\n</ANom></Saluer>",
       u"Bonjour Élise"},
      // Multi-reference values.
      {"<m:Saluer xmlns:m=\"urn:JvSvcEssai-PortEssai\"><ANom href=\"#r1\"/><AFois href=\"#r2\"/></m:Saluer>"
       "<r id=\"r1\" xsi:type=\"xsd:string\">Al</r><r id=\"r2\" href=\"#r3\"/><r id=\"r3\">2</r>",
       u"Bonjour Al, bonjour Al"},
  };
  for (const Cas& c : cas) {
    Chaine resultat;
    FRegistre.LireReponse(kInterfaceEssai, oeSaluer, FRegistre.Executer(u"urn:JvSvcEssai-PortEssai#Saluer",
                                                                         Requete(c.appel)),
                          &resultat);
    EXPECT_EQ(resultat, c.attendu) << c.appel;
  }
}

TEST_F(Soap, EnregistrementsEtTableauxLusDUnPair) {
  const std::string appel =
      "<m:Renvoyer xmlns:m=\"urn:JvSvcEssai-PortEssai\" xmlns:t=\"urn:JvSvcEssai-Types\"><AFiche xsi:type=\"t:TFicheEssai\">"
      "<couleur>ceBleu</couleur><Actif>1</Actif><Adresse><CodePostal>12</CodePostal></Adresse>"
      "<Surnoms SOAP-ENC:arrayType=\"xsd:string[3]\" xsi:type=\"SOAP-ENC:Array\"><item>a</item><s>b</s>"
      "<item xsi:nil=\"1\"/></Surnoms><Anciennes href=\"#a\"/><Moyenne>-INF</Moyenne></AFiche></m:Renvoyer>"
      "<Anciennes id=\"a\"><item><Ville>V</Ville></item></Anciennes>";
  TFicheEssai resultat;
  FRegistre.LireReponse(kInterfaceEssai, oeRenvoyer,
                        FRegistre.Executer(u"urn:JvSvcEssai-PortEssai#Renvoyer", Requete(appel)), &resultat);
  EXPECT_EQ(resultat.Couleur, ceBleu);
  EXPECT_TRUE(resultat.Actif);
  EXPECT_EQ(resultat.Age, 1);
  EXPECT_EQ(resultat.Adresse, (TAdresseEssai{u"", 12}));
  EXPECT_EQ(resultat.Surnoms, (TArrayOfTexteEssai{u"a", u"b", u""}));
  EXPECT_EQ(resultat.Anciennes, (TArrayOfAdresseEssai{{u"V", 0}}));
  EXPECT_TRUE(resultat.Moyenne < -1e308);
}

// Without an action, the call element names the operation.
TEST_F(Soap, SansActionLElementDAppelDecide) {
  Chaine resultat;
  FRegistre.LireReponse(
      kInterfaceEssai, oeSaluer,
      FRegistre.Executer(u"", Requete("<m:Saluer xmlns:m=\"urn:JvSvcEssai-PortEssai\"><ANom>X</ANom></m:Saluer>")),
      &resultat);
  EXPECT_EQ(resultat, u"Bonjour X");
}

TEST(SoapFaute, EnveloppeExacte) {
  EXPECT_EQ(EnveloppeFauteSoap(u"SOAP-ENV:Server", u"a < b & \"c\"\x01\r\n\xD800z"),
            "<?xml version=\"1.0\" encoding='UTF-8'?><SOAP-ENV:Envelope "
            "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body><SOAP-ENV:Fault>"
            "<faultcode>SOAP-ENV:Server</faultcode><faultstring>a &lt; b &amp; \"c\"\xEF\xBF\xBD&#13;\n"
            "\xEF\xBF\xBDz</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>");
}

// Whatever goes wrong, the answer is a fault: the request's faults are the
// client's, the implementation's the server's unless it chose its code.
TEST_F(Soap, Fautes) {
  const std::string saluer = Requete("<m:Saluer xmlns:m=\"urn:JvSvcEssai-PortEssai\"><AFois>x</AFois></m:Saluer>");
  auto echouer = [](const char* AGenre) {
    return Requete(std::string("<m:Echouer xmlns:m=\"urn:JvSvcEssai-PortEssai\"><AGenre>") + AGenre +
                   "</AGenre></m:Echouer>");
  };
  struct Cas {
    const char16_t* action;
    std::string requete;
    const char16_t* code;
    const char16_t* message;  // the start of the message
  };
  const Cas cas[] = {
      {u"urn:JvSvcEssai-PortEssai#Inconnue", saluer, u"SOAP-ENV:Client",
       u"Action SOAP inconnue : \"urn:JvSvcEssai-PortEssai#Inconnue\""},
      {u"urn:Autre#Saluer", saluer, u"SOAP-ENV:Client", u"Action SOAP inconnue : \"urn:Autre#Saluer\""},
      {u"urn:JvSvcEssai-PortEssai#Saluer", "<a><b></a>", u"SOAP-ENV:Client", u""},
      {u"urn:JvSvcEssai-PortEssai#Saluer", "", u"SOAP-ENV:Client", u""},
      {u"urn:JvSvcEssai-PortEssai#Saluer", "<Envelope/>", u"SOAP-ENV:Client",
       u"Le document n'est pas une enveloppe SOAP 1.1"},
      {u"urn:JvSvcEssai-PortEssai#Saluer", Requete(""), u"SOAP-ENV:Client", u"Le corps de l'enveloppe SOAP est vide"},
      {u"urn:JvSvcEssai-PortEssai#Saluer", saluer, u"SOAP-ENV:Client",
       u"Valeur incorrecte pour le type Integer : \"x\""},
      {u"urn:JvSvcEssai-PortEssai#Saluer",
       Requete("<m:Saluer xmlns:m=\"urn:JvSvcEssai-PortEssai\"><AFois>2147483648</AFois></m:Saluer>"),
       u"SOAP-ENV:Client", u"Valeur incorrecte pour le type Integer : \"2147483648\""},
      {u"urn:JvSvcEssai-PortEssai#Saluer",
       Requete("<m:Saluer xmlns:m=\"urn:JvSvcEssai-PortEssai\"><ANom><x/></ANom></m:Saluer>"), u"SOAP-ENV:Client",
       u"Valeur simple attendue pour ANom (string)"},
      {u"urn:JvSvcEssai-PortEssai#Saluer",
       Requete("<m:Saluer xmlns:m=\"urn:JvSvcEssai-PortEssai\"><ANom href=\"#z\"/></m:Saluer>"), u"SOAP-ENV:Client",
       u"Référence introuvable : #z"},
      {u"urn:JvSvcEssai-PortEssai#Saluer",
       Requete("<m:Saluer xmlns:m=\"urn:JvSvcEssai-PortEssai\"><ANom href=\"#z\" id=\"z\"/></m:Saluer>"),
       u"SOAP-ENV:Client", u"Chaîne de références trop longue : #z"},
      {u"urn:JvSvcEssai-PortEssai#Saluer",
       Requete("<m:Saluer xmlns:m=\"urn:JvSvcEssai-PortEssai\"><ANom href=\"http://ailleurs/x\"/></m:Saluer>"),
       u"SOAP-ENV:Client", u"Référence non prise en charge : http://ailleurs/x"},
      {u"urn:JvSvcEssai-PortEssai#Renvoyer",
       Requete("<m:Renvoyer xmlns:m=\"urn:JvSvcEssai-PortEssai\"><AFiche><Couleur>ceNoir</Couleur></AFiche>"
               "</m:Renvoyer>"),
       u"SOAP-ENV:Client", u"Valeur incorrecte pour le type TypeCouleurEssai : \"ceNoir\""},
      {u"urn:JvSvcEssai-PortEssai#Renvoyer",
       Requete("<m:Renvoyer xmlns:m=\"urn:JvSvcEssai-PortEssai\"><AFiche><Actif>oui</Actif></AFiche></m:Renvoyer>"),
       u"SOAP-ENV:Client", u"Valeur incorrecte pour le type Boolean : \"oui\""},
      {u"urn:JvSvcEssai-PortEssai#Saluer",
       std::string(kDebutEnveloppe) + "><SOAP-ENV:Header><h SOAP-ENV:mustUnderstand=\"1\"/></SOAP-ENV:Header>" +
           (kDebutCorps + 1) + "<m:Saluer xmlns:m=\"urn:JvSvcEssai-PortEssai\"/>" + kFinEnveloppe,
       u"SOAP-ENV:MustUnderstand", u"En-tête non compris : h"},
      {u"urn:JvSvcEssai-PortEssai#Echouer", echouer("faute"), u"SOAP-ENV:Client",
       u"Refusé : <pas> de \"droit\" & rien"},
      {u"urn:JvSvcEssai-PortEssai#Echouer", echouer("exception"), u"SOAP-ENV:Server", u"Échec de l'opération"},
      {u"urn:JvSvcEssai-PortEssai#Echouer", echouer("std"), u"SOAP-ENV:Server", u"panne"},
      {u"urn:JvSvcEssai-PortEssai#Echouer", echouer("entier"), u"SOAP-ENV:Server", u"Exception inconnue"},
  };
  for (const Cas& c : cas) {
    const auto [code, message] = Faute(FRegistre, FRegistre.Executer(c.action, c.requete));
    EXPECT_EQ(code, c.code) << c.requete;
    EXPECT_EQ(message.substr(0, ChaineVue(c.message).size()), c.message) << c.requete;
    EXPECT_FALSE(message.empty()) << c.requete;
  }
}

TEST_F(Soap, TableauTropGrandRefuse) {
  auto requete = [](int ANombre) {
    std::string elements;
    for (int i = 0; i < ANombre; ++i) elements += "<i/>";
    return Requete("<m:Compter xmlns:m=\"urn:JvSvcEssai-PortEssai\"><ATextes>" + elements +
                   "</ATextes><ASeulementVides>true</ASeulementVides></m:Compter>");
  };
  int32_t resultat = 0;
  FRegistre.LireReponse(kInterfaceEssai, oeCompter,
                        FRegistre.Executer(u"urn:JvSvcEssai-PortEssai#Compter", requete(8192)), &resultat);
  EXPECT_EQ(resultat, 8192);
  const auto [code, message] =
      Faute(FRegistre, FRegistre.Executer(u"urn:JvSvcEssai-PortEssai#Compter", requete(8193)));
  EXPECT_EQ(code, u"SOAP-ENV:Client");
  EXPECT_EQ(message, u"Tableau ATextes trop grand : 8193 éléments");
}

namespace {

// Every scalar kind, echoed by an interface of its own.
struct TScalairesEssai {
  uint8_t Octet = 0;
  int8_t Petit = 0;
  uint16_t Mot = 0;
  int16_t Court = 0;
  float Simple = 0;
  double Date = 0;
  int64_t Monnaie = 0;
  int64_t Compose = 0;
  Extended Etendu = 0;
  char Ansi = 0;
  Char Caractere = 0;
  Chaine Large;
};
MK_TYPEINFO_RECORD(TScalairesEssai, MK_CHAMP(TScalairesEssai, Octet, &TypeInfo_Byte),
                   MK_CHAMP(TScalairesEssai, Petit, &TypeInfo_ShortInt), MK_CHAMP(TScalairesEssai, Mot, &TypeInfo_Word),
                   MK_CHAMP(TScalairesEssai, Court, &TypeInfo_SmallInt),
                   MK_CHAMP(TScalairesEssai, Simple, &TypeInfo_Single),
                   MK_CHAMP(TScalairesEssai, Date, &TypeInfo_TDateTime),
                   MK_CHAMP(TScalairesEssai, Monnaie, &TypeInfo_Currency),
                   MK_CHAMP(TScalairesEssai, Compose, &TypeInfo_Comp),
                   MK_CHAMP(TScalairesEssai, Etendu, &TypeInfo_Extended),
                   MK_CHAMP(TScalairesEssai, Ansi, &TypeInfo_AnsiChar),
                   MK_CHAMP(TScalairesEssai, Caractere, &TypeInfo_Char),
                   MK_CHAMP(TScalairesEssai, Large, &TypeInfo_WideString));

inline constexpr TParametreSoap kParametresEcho[] = {{u"AValeurs", &TypeInfo_TScalairesEssai}};
inline constexpr TOperationSoap kOperationsEcho[] = {{u"Echo", kParametresEcho, 1, &TypeInfo_TScalairesEssai}};
inline constexpr TInterfaceSoap kInterfaceEcho{u"IEcho", {}, kOperationsEcho, 1};

class TEcho : public TInvocableSoap {
 public:
  void Invoquer(int32_t, void* const* AArguments, void* AResultat) override {
    *static_cast<TScalairesEssai*>(AResultat) = *static_cast<const TScalairesEssai*>(AArguments[0]);
  }
};

// The answer of the echo to the record's fields written as ACorps.
std::string Echo(const TRegistreSoap& ARegistre, const std::string& ACorps) {
  return ARegistre.Executer(u"urn:Echo#Echo", Requete("<m:Echo xmlns:m=\"urn:Echo\"><AValeurs>" + ACorps +
                                                        "</AValeurs></m:Echo>"));
}

}  // namespace

TEST(SoapScalaires, EcritsEtRelus) {
  TRegistreSoap registre;
  registre.EnregistrerInterface(kInterfaceEcho, u"urn:Echo");
  registre.EnregistrerClasse(kInterfaceEcho, [] { return std::unique_ptr<TInvocableSoap>(new TEcho); });
  TScalairesEssai valeurs;
  valeurs.Octet = 255;
  valeurs.Petit = -128;
  valeurs.Mot = 65535;
  valeurs.Court = -32768;
  valeurs.Simple = 0.1f;
  valeurs.Date = 46372.4305671296;  // 2026-12-16 10:20:01.000 in the program's clock
  valeurs.Monnaie = 123456;          // 12.3456
  valeurs.Compose = -9007199254740993;
  valeurs.Etendu = 2.5;
  valeurs.Ansi = 'z';
  valeurs.Caractere = u'é';
  valeurs.Large = u"\U0001F600";
  void* arguments[] = {&valeurs};
  const std::string requete = registre.EnveloppeAppel(kInterfaceEcho, 0, arguments);
  EXPECT_NE(requete.find("<AValeurs xsi:type=\"NS1:TScalairesEssai\"><Octet xsi:type=\"xsd:unsignedByte\">255</Octet>"
                         "<Petit xsi:type=\"xsd:byte\">-128</Petit><Mot xsi:type=\"xsd:unsignedShort\">65535</Mot>"
                         "<Court xsi:type=\"xsd:short\">-32768</Court><Simple xsi:type=\"xsd:float\">0.1</Simple>"
                         "<Date xsi:type=\"xsd:dateTime\">2026-12-16T10:20:01.000</Date>"
                         "<Monnaie xsi:type=\"xsd:double\">12.3456</Monnaie>"
                         "<Compose xsi:type=\"xsd:long\">-9007199254740993</Compose>"
                         "<Etendu xsi:type=\"xsd:double\">2.5</Etendu><Ansi xsi:type=\"xsd:string\">z</Ansi>"
                         "<Caractere xsi:type=\"xsd:string\">\xC3\xA9</Caractere>"
                         "<Large xsi:type=\"xsd:string\">\xF0\x9F\x98\x80</Large></AValeurs>"),
            std::string::npos)
      << requete;
  TScalairesEssai relues;
  registre.LireReponse(kInterfaceEcho, 0, registre.Executer(u"urn:Echo#Echo", requete), &relues);
  EXPECT_EQ(relues.Octet, 255);
  EXPECT_EQ(relues.Petit, -128);
  EXPECT_EQ(relues.Mot, 65535);
  EXPECT_EQ(relues.Court, -32768);
  EXPECT_EQ(relues.Simple, 0.1f);
  EXPECT_NEAR(relues.Date, valeurs.Date, 1e-8);
  EXPECT_EQ(relues.Monnaie, 123456);
  EXPECT_EQ(relues.Compose, -9007199254740993);
  EXPECT_EQ(relues.Etendu, 2.5);
  EXPECT_EQ(relues.Ansi, 'z');
  EXPECT_EQ(relues.Caractere, u'é');
  EXPECT_EQ(relues.Large, u"\U0001F600");

  // What peers write: dates with or without time, fraction or zone.
  struct Cas {
    const char* corps;
    const char* attendu;  // in the answer; null: a client fault
  };
  const Cas cas[] = {
      {"<Date>2026-12-16</Date>", "<Date xsi:type=\"xsd:dateTime\">2026-12-16T00:00:00.000</Date>"},
      {"<Date>2026-12-16T10:20:30Z</Date>", "<Date xsi:type=\"xsd:dateTime\">2026-12-16T10:20:30.000</Date>"},
      {"<Date> 2026-12-16T10:20:30.5+01:00 </Date>", "<Date xsi:type=\"xsd:dateTime\">2026-12-16T10:20:30.500</Date>"},
      {"<Date>1899-12-30T00:00:00.1234</Date>", "<Date xsi:type=\"xsd:dateTime\">1899-12-30T00:00:00.123</Date>"},
      {"<Simple>1e3</Simple><Etendu>NaN</Etendu>",
       "<Simple xsi:type=\"xsd:float\">1000</Simple>"},
      {"<Octet>256</Octet>", nullptr},
      {"<Petit>-129</Petit>", nullptr},
      {"<Date>2026-13-01</Date>", nullptr},
      {"<Date>2026-12-16T25:00:00</Date>", nullptr},
      {"<Date>16/12/2026</Date>", nullptr},
      {"<Simple>1,5</Simple>", nullptr},
      {"<Caractere>ab</Caractere>", nullptr},
      {"<Ansi>\xC3\xA9</Ansi>", "<Ansi xsi:type=\"xsd:string\">\xC3\xA9</Ansi>"},
      {"<Ansi>\xE2\x82\xAC</Ansi>", "<Ansi xsi:type=\"xsd:string\">\xE2\x82\xAC</Ansi>"},
      {"<Ansi>\xC4\x80</Ansi>", nullptr},
      {"<Ansi>?</Ansi>", "<Ansi xsi:type=\"xsd:string\">?</Ansi>"},
  };
  for (const Cas& c : cas) {
    const std::string reponse = Echo(registre, c.corps);
    if (c.attendu == nullptr) {
      EXPECT_EQ(Faute(registre, reponse, kInterfaceEcho).first, u"SOAP-ENV:Client") << c.corps;
    } else {
      EXPECT_NE(reponse.find(c.attendu), std::string::npos) << c.corps << "\n" << reponse;
    }
  }
}

namespace {

using TArrayOfArrayOfTexteEssai = std::vector<TArrayOfTexteEssai>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TArrayOfArrayOfTexteEssai, &TypeInfo_TArrayOfTexteEssai);
inline constexpr TParametreSoap kParametresTableaux[] = {{u"ATableaux", &TypeInfo_TArrayOfArrayOfTexteEssai}};
inline constexpr TOperationSoap kOperationsTableaux[] = {{u"Compter", kParametresTableaux, 1, &TypeInfo_Integer}};
inline constexpr TInterfaceSoap kInterfaceTableaux{u"ITableaux", {}, kOperationsTableaux, 1};

class TCompteTableaux : public TInvocableSoap {
 public:
  void Invoquer(int32_t, void* const* AArguments, void* AResultat) override {
    int32_t nombre = 0;
    for (const auto& t : *static_cast<const TArrayOfArrayOfTexteEssai*>(AArguments[0]))
      nombre += static_cast<int32_t>(t.size());
    *static_cast<int32_t*>(AResultat) = nombre;
  }
};

}  // namespace

// References let a small envelope name the same large array many times:
// the values decoded in all are bounded.
TEST(SoapBornes, ReferencesMultipliees) {
  TRegistreSoap registre;
  registre.EnregistrerInterface(kInterfaceTableaux, u"urn:Tableaux");
  registre.EnregistrerClasse(kInterfaceTableaux, [] { return std::unique_ptr<TInvocableSoap>(new TCompteTableaux); });
  auto requete = [](int AReferences, int AElements) {
    std::string references, elements;
    for (int i = 0; i < AReferences; ++i) references += "<i href=\"#t\"/>";
    for (int i = 0; i < AElements; ++i) elements += "<i>x</i>";
    return Requete("<m:Compter xmlns:m=\"urn:Tableaux\"><ATableaux>" + references + "</ATableaux></m:Compter><t id=\"t\">" +
                   elements + "</t>");
  };
  int32_t nombre = 0;
  registre.LireReponse(kInterfaceTableaux, 0, registre.Executer(u"urn:Tableaux#Compter", requete(3, 1000)), &nombre);
  EXPECT_EQ(nombre, 3000);
  const auto [code, message] =
      Faute(registre, registre.Executer(u"urn:Tableaux#Compter", requete(9, 8000)), kInterfaceTableaux);
  EXPECT_EQ(code, u"SOAP-ENV:Client");
  EXPECT_EQ(message, u"Trop de valeurs dans l'enveloppe");
}

TEST_F(Soap, CoteAppelant) {
  Chaine resultat = u"avant";
  EXPECT_THROW(FRegistre.LireReponse(kInterfaceEssai, oeSaluer, "pas du XML", &resultat), Exception);
  EXPECT_THROW(FRegistre.LireReponse(kInterfaceEssai, oeSaluer,
                                     Requete("<m:SaluerResponse xmlns:m=\"x\"><return><a/></return>"
                                             "</m:SaluerResponse>"),
                                     &resultat),
               Exception);
  EXPECT_EQ(resultat, u"avant");
  // A peer naming its result otherwise: the first element is the result.
  FRegistre.LireReponse(kInterfaceEssai, oeSaluer,
                        Requete("<m:SaluerResponse xmlns:m=\"x\"><s-gensym3>ok</s-gensym3></m:SaluerResponse>"),
                        &resultat);
  EXPECT_EQ(resultat, u"ok");
  TRegistreSoap vide;
  EXPECT_THROW(vide.EnveloppeAppel(kInterfaceEssai, oeVider, nullptr), Exception);
  EXPECT_THROW(FRegistre.EnveloppeAppel(kInterfaceEssai, 9, nullptr), Exception);
}

TEST_F(Soap, SansClasseOuSansEnregistrement) {
  TRegistreSoap registre;
  registre.EnregistrerInterface(kInterfaceEssai, kEspaceInterface);
  const auto [code, message] = Faute(registre,
                                     registre.Executer(u"urn:JvSvcEssai-PortEssai#Vider",
                                                       Requete("<m:Vider xmlns:m=\"urn:JvSvcEssai-PortEssai\"/>")));
  EXPECT_EQ(code, u"SOAP-ENV:Server");
  EXPECT_EQ(message, u"Aucune classe n'implémente l'interface IJvSvcEssai");
  TOptionsInvocationSoap document;
  document.Style = TStyleSoap::Document;
  EXPECT_THROW(registre.EnregistrerInterface(kInterfaceEssai, kEspaceInterface, document), Exception);
  EXPECT_THROW(registre.EnregistrerType(&TypeInfo_Integer, kEspaceTypes), Exception);
}

// A type described by hand without what its kind needs, or of a kind SOAP
// cannot carry: a clear error, on both sides and in the WSDL.
TEST(SoapTypes, DescriptionIncompleteOuTypeNonPrisEnCharge) {
  static constexpr TTypeInfo tableauSansOperations{.Kind = tkDynArray, .Nom = u"TSansOperations",
                                                   .TypeElement = &TypeInfo_String};
  static constexpr TTypeInfo enumerationSansNoms{.Kind = tkEnumeration, .Nom = u"TSansNoms", .Taille = 1,
                                                 .TypeOrdinal = otUByte, .Max = 2};
  static constexpr TTypeInfo ensemble{.Kind = tkSet, .Nom = u"TEnsemble", .Taille = 1};
  for (const TTypeInfo* type : {&tableauSansOperations, &enumerationSansNoms, &ensemble}) {
    const TParametreSoap parametres[] = {{u"A", type}};
    const TOperationSoap operations[] = {{u"Op", parametres, 1, nullptr}};
    const TInterfaceSoap interface{u"IIncomplete", {}, operations, 1};
    TRegistreSoap registre;
    registre.EnregistrerInterface(interface, u"urn:Incomplete");
    registre.EnregistrerClasse(interface, [] { return std::unique_ptr<TInvocableSoap>(new TEcho); });
    uint64_t valeur = 0;
    void* arguments[] = {&valeur};
    EXPECT_THROW(registre.EnveloppeAppel(interface, 0, arguments), Exception) << VersUtf8(type->Nom);
    EXPECT_THROW(registre.Wsdl(interface, u"S", u"http://h/x", u"urn:t"), Exception) << VersUtf8(type->Nom);
    const std::string reponse = registre.Executer(
        u"urn:Incomplete#Op", Requete("<m:Op xmlns:m=\"urn:Incomplete\"><A>1</A></m:Op>"));
    EXPECT_EQ(Faute(registre, reponse, interface).first, u"SOAP-ENV:Client") << reponse;
  }
}

// The WSDL document: messages named after the operation and its index,
// parts by parameter name, rpc binding with SOAP encoding, schema types.
TEST_F(Soap, WsdlTexte) {
  const std::string wsdl = VersUtf8(FRegistre.Wsdl(kInterfaceEssai, u"IJvSvcEssaiservice",
                                                   u"http://{RequestHost}/IJvSvcEssai", u"http://www.essai.fr/wsdl"));
  const char* attendus[] = {
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
      "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" name=\"IJvSvcEssaiservice\" "
      "targetNamespace=\"http://www.essai.fr/wsdl\" xmlns:tns=\"http://www.essai.fr/wsdl\" "
      "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\" "
      "xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" xmlns:ns1=\"urn:JvSvcEssai-Types\">\r\n  <types>\r\n",
      "    <xs:schema targetNamespace=\"urn:JvSvcEssai-Types\" xmlns=\"urn:JvSvcEssai-Types\">\r\n"
      "      <xs:complexType name=\"TFicheEssai\">\r\n        <xs:sequence>\r\n"
      "          <xs:element name=\"Nom\" type=\"xs:string\"/>\r\n",
      "          <xs:element name=\"Couleur\" type=\"ns1:TypeCouleurEssai\"/>\r\n",
      "      <xs:simpleType name=\"TypeCouleurEssai\">\r\n        <xs:restriction base=\"xs:string\">\r\n"
      "          <xs:enumeration value=\"ceRouge\"/>\r\n",
      "      <xs:complexType name=\"TArrayOfAdresseEssai\">\r\n        <xs:complexContent>\r\n"
      "          <xs:restriction base=\"soapenc:Array\">\r\n            <xs:sequence/>\r\n"
      "            <xs:attribute ref=\"soapenc:arrayType\" wsdl:arrayType=\"ns1:TAdresseEssai[]\"/>\r\n",
      "  <message name=\"Saluer0Request\">\r\n    <part name=\"ANom\" type=\"xs:string\"/>\r\n"
      "    <part name=\"AFois\" type=\"xs:int\"/>\r\n  </message>\r\n  <message name=\"Saluer0Response\">\r\n"
      "    <part name=\"return\" type=\"xs:string\"/>\r\n  </message>\r\n",
      "  <message name=\"Vider4Request\">\r\n  </message>\r\n  <message name=\"Vider4Response\">\r\n  </message>\r\n",
      "  <portType name=\"IJvSvcEssai\">\r\n    <operation name=\"Saluer\">\r\n"
      "      <input message=\"tns:Saluer0Request\"/>\r\n      <output message=\"tns:Saluer0Response\"/>\r\n",
      "  <binding name=\"IJvSvcEssaibinding\" type=\"tns:IJvSvcEssai\">\r\n"
      "    <soap:binding style=\"rpc\" transport=\"http://schemas.xmlsoap.org/soap/http\"/>\r\n"
      "    <operation name=\"Saluer\">\r\n"
      "      <soap:operation soapAction=\"urn:JvSvcEssai-PortEssai#Saluer\" style=\"rpc\"/>\r\n      <input>\r\n"
      "        <soap:body use=\"encoded\" encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" "
      "namespace=\"urn:JvSvcEssai-PortEssai\"/>\r\n      </input>\r\n",
      "  <service name=\"IJvSvcEssaiservice\">\r\n"
      "    <port name=\"IJvSvcEssaiPort\" binding=\"tns:IJvSvcEssaibinding\">\r\n"
      "      <soap:address location=\"http://{RequestHost}/IJvSvcEssai\"/>\r\n    </port>\r\n  </service>\r\n"
      "</definitions>\r\n",
  };
  for (const char* attendu : attendus) EXPECT_NE(wsdl.find(attendu), std::string::npos) << attendu << "\n" << wsdl;
  // The document parses, and only the types the interface carries are in it.
  EXPECT_NO_THROW(TDocumentXml::Creer().ChargerOctets(wsdl));
  TRegistreSoap registre;
  registre.EnregistrerInterface(kInterfaceEssai, kEspaceInterface);
  EXPECT_NE(registre.Wsdl(kInterfaceEssai, u"S", u"http://h/x", u"urn:t").find(u"<xs:schema targetNamespace=\"urn:JvSvcEssai-PortEssai\""),
            Chaine::npos);
  EXPECT_THROW(TRegistreSoap().Wsdl(kInterfaceEssai, u"S", u"http://h/x", u"urn:t"), Exception);
}

// SOAP clients read the document: python3-zeep finds every operation with its
// action and typed parameters.
TEST_F(Soap, WsdlLuParZeep) {
  if (std::system("/usr/bin/python3 -c 'import zeep' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "python3-zeep absent (scripts/install-deps l'installe) : WSDL non vérifié par zeep";
  char modele[] = "/tmp/essaiwsdlXXXXXX";
  const int descripteur = mkstemp(modele);
  ASSERT_GE(descripteur, 0);
  ::close(descripteur);
  std::ofstream(modele, std::ios::binary) << VersUtf8(FRegistre.Wsdl(
      kInterfaceEssai, u"IJvSvcEssaiservice", u"http://127.0.0.1:8/IJvSvcEssai", u"http://www.essai.fr/wsdl"));
  const char* source = std::getenv("MK_SOURCE_DIR");
  const std::string script = std::string(source ? source : "../..") + "/foundation/tests/data/zeep_operations.py";
  FILE* sortie = ::popen(("/usr/bin/python3 " + script + " " + modele + " 2>&1").c_str(), "r");
  ASSERT_NE(sortie, nullptr);
  std::string texte;
  char tampon[4096];
  size_t lus;
  while ((lus = std::fread(tampon, 1, sizeof tampon, sortie)) > 0) texte.append(tampon, lus);
  const int statut = ::pclose(sortie);
  std::remove(modele);
  EXPECT_EQ(statut, 0) << texte;
  EXPECT_EQ(texte,
            "IJvSvcEssaiservice\n"
            "IJvSvcEssaiPort http://127.0.0.1:8/IJvSvcEssai\n"
            "Compter urn:JvSvcEssai-PortEssai#Compter ATextes: ns0:TArrayOfTexteEssai, ASeulementVides: xsd:boolean "
            "-> return: xsd:int\n"
            "Echouer urn:JvSvcEssai-PortEssai#Echouer AGenre: xsd:string -> return: xsd:boolean\n"
            "Renvoyer urn:JvSvcEssai-PortEssai#Renvoyer AFiche: ns0:TFicheEssai -> return: ns0:TFicheEssai\n"
            "Saluer urn:JvSvcEssai-PortEssai#Saluer ANom: xsd:string, AFois: xsd:int -> return: xsd:string\n"
            "Vider urn:JvSvcEssai-PortEssai#Vider  -> None\n");
}

}  // namespace SoapTest

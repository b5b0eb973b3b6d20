// Service proxies: the method table built from an interface's description
// (modes, stack sizes, frame positions), the proxy's serialised form (bytes
// written by hand), a call through a proxy read back from those bytes (its
// request and reply bytes), the checks made on a received proxy and on an
// incoming call, overloads reached by their rank among the methods of their
// name, and the proxy list (replacement, removal, implementation,
// client-type masks, annex state around a call).
#include "link/ProxyServiceInvocable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/BinaryFormatter.h"
#include "foundation/ContexteSerialisation.h"
#include "foundation/DeclarationsFondation.h"
#include "foundation/OutilsSerialisation.h"
#include "foundation/tests/FormatterSections.h"
#include "link/InvocationService.h"
#include "link/tests/AidesReseau.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "services/interfaces/ServiceTrv_Cours.h"

namespace ProxyServiceInvocableTest {

using AidesReseau::DepuisHexa;
using AidesReseau::Hexa;

std::string HexaPropre(const std::string& AHexa) { return Hexa(DepuisHexa(AHexa)); }

// ---- a two-method interface, with what the generator writes for one

class IServiceEssaiProxy : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{1F2E3D4C-5B6A-4978-8695-A4B3C2D1E0F0}"_guid;
  virtual void Supprimer(uint32_t ANumero) = 0;
  virtual int32_t Compter(const Chaine& ATexte, int32_t& ANombre) = 0;

 protected:
  ~IServiceEssaiProxy() = default;
};

const TDescriptionParametre cParametresSupprimerEssai[] = {{u"ANumero", &TypeInfo_Cardinal}};
const TDescriptionParametre cParametresCompterEssai[] = {
    {u"ATexte", &TypeInfo_String, DrapeauParametre::Const},
    {u"ANombre", &TypeInfo_Integer, DrapeauParametre::Out}};
const TDescriptionMethode cMethodesEssaiProxy[] = {
    {u"Supprimer", cParametresSupprimerEssai, 1},
    {u"Compter", cParametresCompterEssai, 2, &TypeInfo_Integer}};

class TStubEssaiProxy final : public TStubService, public IServiceEssaiProxy {
 public:
  using TStubService::TStubService;
  void* InterfaceService() override {
    IServiceEssaiProxy* service = this;
    service->_AddRef();
    return service;
  }
  void Supprimer(uint32_t ANumero) override {
    void* arguments[] = {&ANumero};
    Appeler(0, arguments);
  }
  int32_t Compter(const Chaine& ATexte, int32_t& ANombre) override {
    int32_t resultat = 0;
    void* arguments[] = {&resultat, const_cast<Chaine*>(&ATexte), &ANombre};
    Appeler(1, arguments);
    return resultat;
  }
};

void DispatcherEssaiProxy(IInterface* AImplementation, int32_t ASlot, void* const* AArguments) {
  IPtr<IServiceEssaiProxy> service = InterfaceComme<IServiceEssaiProxy>(AImplementation);
  switch (ASlot) {
    case 0:
      service->Supprimer(ArgumentService<uint32_t>(AArguments, 0));
      return;
    case 1:
      ArgumentService<int32_t>(AArguments, 0) =
          service->Compter(ArgumentService<Chaine>(AArguments, 1), ArgumentService<int32_t>(AArguments, 2));
      return;
  }
}

const TDescriptionService cDescriptionEssaiProxy{
    u"IServiceEssaiProxy", IServiceEssaiProxy::IID, cMethodesEssaiProxy, 2, &DispatcherEssaiProxy,
    [](IAppelService* AAppel, IInterface* AConteneur) -> TStubService* {
      return new TStubEssaiProxy(AAppel, AConteneur);
    }};

// The implementation: Compter answers the text's length and 7; Supprimer
// refuses 13.
class TServiceEssaiProxy : public TObjetInterfacable, public IServiceEssaiProxy {
 public:
  TServiceEssaiProxy() : TObjetInterfacable(true) {}
  void Supprimer(uint32_t ANumero) override {
    if (ANumero == 13) throw Exception(u"refus de 13");
    Supprimes.push_back(ANumero);
  }
  int32_t Compter(const Chaine& ATexte, int32_t& ANombre) override {
    ANombre = static_cast<int32_t>(ATexte.size());
    return 7;
  }
  std::vector<uint32_t> Supprimes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceEssaiProxy, IServiceEssaiProxy>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// An invoker that hands the call straight to a list of this process, as
// the peer's order would, and keeps the bytes.
class TInvocateurBoucle : public TObjetInterfacable, public IInvocateurService {
 public:
  explicit TInvocateurBoucle(TListeProxiesServicesInvocables* ACible) : TObjetInterfacable(true), Cible(ACible) {}
  void InvoquerService(const TGUID& AService, int32_t APosition, const TypeOctetsService& AParametres,
                       int32_t AOptions, TypeOctetsService& AResultat) override {
    Positions.push_back(APosition);
    Options.push_back(AOptions);
    Requetes.push_back(Hexa(AParametres));
    if (Cible == nullptr) return;
    Cible->InvoquerViaProxy(AService, APosition, Contexte.get(), AParametres, DonneesAnnexes, AResultat);
    Reponses.push_back(Hexa(AResultat));
  }
  int32_t GetTypesClient() override { return 8; }
  int32_t GetAutorisationsSpeciales() override { return 0; }
  void SetAutorisationsSpeciales(int32_t) override {}
  void GetContexteSerialisation(IPtr<IContexteSerialisation>& AContexte) override { AContexte = Contexte; }
  void GetGestionDonneesAnnexes(IPtr<IGestionDonneesAnnexes>& AGestion) override { AGestion.reset(); }
  void SetGestionDonneesAnnexes(IGestionDonneesAnnexes*) override {}

  TListeProxiesServicesInvocables* Cible;
  IPtr<IContexteSerialisation> Contexte{new TContexteSerialisation()};
  TypeOctetsService DonneesAnnexes;
  std::vector<int32_t> Positions;
  std::vector<int32_t> Options;
  std::vector<std::string> Requetes;
  std::vector<std::string> Reponses;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TInvocateurBoucle, IInvocateurService>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

IPtr<IProxyServiceInvocable> ProxyEssaiLocal(TListeProxiesServicesInvocables& AListe, TServiceEssaiProxy* AService) {
  IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(cDescriptionEssaiProxy));
  IPtr<IInterface> implementation(AService->CommeInterface());
  proxy->SetImplementation(implementation.get());
  IPtr<IProxyServiceInvocable> resultat(static_cast<IProxyServiceInvocable*>(proxy.get()));
  AListe.SetProxy(IServiceEssaiProxy::IID, resultat.get());
  return resultat;
}

std::string EcrireProxy(TObject* AProxy) {
  TMemoryStream flux;
  TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
  formatter.WriteObject(AProxy, TFSComplet::Classe());
  return Hexa(flux.Octets());
}

IPtr<IInterface> LireProxy(const std::string& AHexa) {
  TBytesStream flux(DepuisHexa(AHexa));
  TBinaryFormatter formatter(nullptr, true, &flux, false, nullptr);
  IPtr<IInterface> objet;
  LireObjet(&formatter, TFSComplet::Classe(), objet);
  return objet;
}

// The proxy of the two-method interface, as written by hand: the class
// name, the GUID in memory order, the name, 5 methods.
const std::string cHexaProxyEssai =
    "1A000000 5450524F58594155544F53455256494345494E564F4341424C45"  // "TPROXYAUTOSERVICEINVOCABLE"
    "4C3D2E1F 6A5B 7849 8695A4B3C2D1E0F0"                           // {1F2E3D4C-5B6A-4978-8695-A4B3C2D1E0F0}
    "12000000 495365727669636545737361695072 6F7879"                 // "IServiceEssaiProxy"
    "05000000"                                                       // five methods
    "0E000000 5175657279496E74657266616365 0C00 00 00000000 00000000"  // "QueryInterface" 12
    "07000000 5F416464526566 0400 00 00000000 00000000"              // "_AddRef" 4
    "08000000 5F52656C65617365 0400 00 00000000 00000000"            // "_Release" 4
    // "Supprimer": stack 8, no direct result, options 0, one parameter
    "09000000 5375707072696D6572 0800 00 00000000 01000000"
    "07000000 414E756D65726F"                                        // "ANumero"
    "11000000 5375707072696D65722E414E756D65726F"                    // "Supprimer.ANumero"
    "0C000000 01"                                                    // frame 12, mode 1
    "1A000000 5453455249414C49534154455552504152414D45545245524157 04000000"  // raw, 4 bytes
    // "Compter": stack 12, direct result, options 0, three parameters
    "07000000 436F6D70746572 0C00 01 00000000 03000000"
    "06000000 526573756C74 0E000000 436F6D707465722E526573756C74"    // "Result", "Compter.Result"
    "00000000 02"                                                    // return slot, mode 2
    "1A000000 5453455249414C49534154455552504152414D45545245524157 04000000"
    "06000000 415465787465 0E000000 436F6D707465722E415465787465"    // "ATexte", "Compter.ATexte"
    "0C000000 01"                                                    // frame 12, mode 1
    "1D000000 5453455249414C49534154455552504152414D45545245535452494E47"  // string
    "07000000 414E6F6D627265 0F000000 436F6D707465722E414E6F6D627265"  // "ANombre", "Compter.ANombre"
    "10000000 06"                                                    // frame 16, mode 6
    "1A000000 5453455249414C49534154455552504152414D45545245524157 04000000";

class ProxyServiceInvocable : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerFondation();
    DeclarerInvocationServices();
    DeclarerDescriptionService(cDescriptionEssaiProxy);
  }
};

// ---- method tables

struct TCasParametre {
  const char* Methode;
  int32_t Indice;
  const char16_t* Nom;
  int32_t Position;
  uint8_t Mode;
};

TEST_F(ProxyServiceInvocable, TableConstruiteDepuisLaDescription) {
  IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(cDescriptionEssaiProxy));
  ASSERT_EQ(proxy->NombreMethodes(), 5);
  EXPECT_EQ(proxy->Methode(0)->FNom, u"QueryInterface");
  EXPECT_EQ(proxy->Methode(0)->FTaillePile, 12);
  EXPECT_EQ(proxy->Methode(1)->FTaillePile, 4);
  EXPECT_EQ(proxy->Methode(2)->FTaillePile, 4);
  TInfoMethodeServiceInvocable* supprimer = proxy->MethodeParNom(u"SUPPRIMER");
  ASSERT_EQ(supprimer, proxy->Methode(3));
  EXPECT_EQ(supprimer->FTaillePile, 8);
  EXPECT_FALSE(supprimer->FResultatDirect);
  EXPECT_EQ(supprimer->FPositionInterface, 8);
  TInfoMethodeServiceInvocable* compter = proxy->Methode(4);
  EXPECT_EQ(compter->FTaillePile, 12);
  EXPECT_TRUE(compter->FResultatDirect);
  EXPECT_EQ(proxy->MethodeParNom(u"Inconnue"), nullptr);
  const TCasParametre cas[] = {{"Supprimer", 0, u"ANumero", 12, 1},
                               {"Compter", 0, u"Result", 0, 2},
                               {"Compter", 1, u"ATexte", 12, 1},
                               {"Compter", 2, u"ANombre", 16, 6}};
  for (const TCasParametre& c : cas) {
    TInfoMethodeServiceInvocable* methode = proxy->MethodeParNom(Chaine(c.Methode, c.Methode + strlen(c.Methode)));
    TInfoParametreServiceInvocable* parametre = methode->Parametre(c.Indice);
    EXPECT_EQ(parametre->FNom, c.Nom) << c.Methode;
    EXPECT_EQ(parametre->FPosition, c.Position) << c.Methode;
    EXPECT_EQ(parametre->FMode, c.Mode) << c.Methode;
  }
}

// Modes and frame positions of each kind of declaration, worked out by hand
// with the 32-bit sizes: a TGUID record is 16 bytes, a TDateTime 8.
const TDescriptionParametre cParametresModes[] = {
    {u"AValeur", &TypeInfo_Cardinal},                                    // 1, +4
    {u"AVar", &TypeInfo_Cardinal, DrapeauParametre::Var},                // 7, +4
    {u"AGuid", &TypeInfo_TGUID, DrapeauParametre::Const},                // 5 (by address), +4
    {u"ADate", &TypeInfo_TDateTime, DrapeauParametre::Const},            // 1 (a float), +8
    {u"ANumeros", &TypeInfo_Cardinal, DrapeauParametre::Const, true},    // 1 (open array), +8
    {u"ASortie", &TypeInfo_String, DrapeauParametre::Out},               // 6, +4
    {u"AOctet", &TypeInfo_Byte},                                         // 1, one word
};
const TDescriptionMethode cMethodesModes[] = {
    {u"Tout", cParametresModes, 7, &TypeInfo_TDateTime},
};
const TDescriptionService cDescriptionModes{u"IServiceModes", "{5C0D6E2F-8A91-4B3C-9D4E-1F2A3B4C5D6E}"_guid,
                                            cMethodesModes, 1};

TEST_F(ProxyServiceInvocable, ModesEtPositionsSelonLesDeclarations) {
  IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(cDescriptionModes));
  TInfoMethodeServiceInvocable* methode = proxy->Methode(3);
  ASSERT_NE(methode, nullptr);
  // An 8-byte result does not fit in the return slot: written through a
  // hidden address at 8, the interface pointer at 12.
  EXPECT_FALSE(methode->FResultatDirect);
  EXPECT_EQ(methode->FPositionInterface, 12);
  const struct {
    int32_t Position;
    uint8_t Mode;
  } attendus[] = {{8, 6}, {16, 1}, {20, 7}, {24, 5}, {28, 1}, {36, 1}, {44, 6}, {48, 1}};
  ASSERT_EQ(methode->NombreParametres(), 8);
  for (int32_t i = 0; i < 8; ++i) {
    EXPECT_EQ(methode->Parametre(i)->FPosition, attendus[i].Position) << i;
    EXPECT_EQ(methode->Parametre(i)->FMode, attendus[i].Mode) << i;
  }
  EXPECT_EQ(methode->FTaillePile, 44);
}

// ---- serialised form

TEST_F(ProxyServiceInvocable, FormeSerialiseeDuProxyAuto) {
  IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(cDescriptionEssaiProxy));
  EXPECT_EQ(EcrireProxy(proxy.get()), HexaPropre(cHexaProxyEssai));
}

TEST_F(ProxyServiceInvocable, FormesTrace) {
  IPtr<TProxyServiceLocal> local(new TProxyServiceLocal());
  local->SetService(IServiceEssaiProxy::IID);
  TFormatterSections traceLocal;
  TFSTraceInfoInvocation::Classe()->Serialiser(static_cast<IProxyServiceInvocable*>(local.get()), &traceLocal);
  EXPECT_EQ(traceLocal.FTexte, u"Classe(TProxyServiceLocal)Service({1F2E3D4C-5B6A-4978-8695-A4B3C2D1E0F0})");

  // The methods of the interface's own, each with its parameters: the
  // result first (returned, OUT), then the declared ones.
  IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(cDescriptionEssaiProxy));
  TFormatterSections trace;
  TFSTraceInfoInvocation::Classe()->Serialiser(static_cast<IProxyServiceInvocable*>(proxy.get()), &trace);
  EXPECT_EQ(trace.FTexte,
            u"Classe(TProxyAutoServiceInvocable)Service({1F2E3D4C-5B6A-4978-8695-A4B3C2D1E0F0})"
            u"NomService(IServiceEssaiProxy)Methodes("
            u"Methode(Classe(TInfoMethodeServiceInvocable)Nom(Supprimer)Parametres("
            u"Parametre(Classe(TInfoParametreServiceInvocable)Nom(ANumero)Serialisateur("
            u"Classe(TSerialisateurParametreRaw)Taille(4)))))"
            u"Methode(Classe(TInfoMethodeServiceInvocable)Nom(Compter)Parametres("
            u"Parametre(Classe(TInfoParametreServiceInvocable)Nom(Result)Mode(OUT)Serialisateur("
            u"Classe(TSerialisateurParametreRaw)Taille(4)))"
            u"Parametre(Classe(TInfoParametreServiceInvocable)Nom(ATexte)Serialisateur("
            u"Classe(TSerialisateurParametreString)))"
            u"Parametre(Classe(TInfoParametreServiceInvocable)Nom(ANombre)Mode(OUT)Serialisateur("
            u"Classe(TSerialisateurParametreRaw)Taille(4))))))");
}

TEST_F(ProxyServiceInvocable, ProxyPlainEstSonGuid) {
  IPtr<TProxyServiceLocal> proxy(new TProxyServiceLocal());
  proxy->SetService(IServiceEssaiProxy::IID);
  EXPECT_EQ(EcrireProxy(proxy.get()),
            HexaPropre("12000000 5450524F5859534552564943454C4F43414C 4C3D2E1F6A5B78498695A4B3C2D1E0F0"));
}

// A proxy read back answers calls of the interface through its invoker: the
// request holds the in parameters, the reply the out parameter first and
// the result last.
TEST_F(ProxyServiceInvocable, ProxyRecuAppelleLeServiceDistant) {
  TListeProxiesServicesInvocables distante;
  auto* service = new TServiceEssaiProxy();
  ProxyEssaiLocal(distante, service);
  IPtr<TInvocateurBoucle> invocateur(new TInvocateurBoucle(&distante));

  IPtr<IProxyServiceInvocable> recu = InterfaceComme<IProxyServiceInvocable>(LireProxy(cHexaProxyEssai));
  recu->SetInvocateur(invocateur.get());
  TListeProxiesServicesInvocables locale;
  locale.SetProxy(IServiceEssaiProxy::IID, recu.get());
  IPtr<IServiceEssaiProxy> essai = locale.GetProxy<IServiceEssaiProxy>();
  ASSERT_TRUE(essai);

  int32_t nombre = 0;
  EXPECT_EQ(essai->Compter(u"ab", nombre), 7);
  EXPECT_EQ(nombre, 2);
  essai->Supprimer(5);
  EXPECT_EQ(service->Supprimes, (std::vector<uint32_t>{5}));
  EXPECT_EQ(invocateur->Positions, (std::vector<int32_t>{4, 3}));
  ASSERT_EQ(invocateur->Requetes.size(), 2u);
  EXPECT_EQ(invocateur->Requetes[0], HexaPropre("02000000 6162"));
  EXPECT_EQ(invocateur->Reponses[0], HexaPropre("02000000 07000000"));
  EXPECT_EQ(invocateur->Requetes[1], HexaPropre("05000000"));
  EXPECT_EQ(invocateur->Reponses[1], "");
  // The implementation's exception reaches the caller.
  try {
    essai->Supprimer(13);
    ADD_FAILURE() << "refus attendu";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"refus de 13");
  }
}

// The peer's table may order the methods otherwise: each C++ method goes
// to the position of the method of its name.
TEST_F(ProxyServiceInvocable, PositionDistanteParLeNomDeLaMethode) {
  std::string hexa = cHexaProxyEssai;
  const std::string supprimer =
      HexaPropre("09000000 5375707072696D6572 0800 00 00000000 01000000 07000000 414E756D65726F"
                 "11000000 5375707072696D65722E414E756D65726F 0C000000 01"
                 "1A000000 5453455249414C49534154455552504152414D45545245524157 04000000");
  std::string propre = HexaPropre(hexa);
  const size_t debut = propre.find(supprimer);
  ASSERT_NE(debut, std::string::npos);
  propre.erase(debut, supprimer.size());
  propre += supprimer;  // Compter at 3, Supprimer at 4

  IPtr<TInvocateurBoucle> invocateur(new TInvocateurBoucle(nullptr));
  IPtr<IProxyServiceInvocable> recu = InterfaceComme<IProxyServiceInvocable>(LireProxy(propre));
  recu->SetInvocateur(invocateur.get());
  IPtr<IServiceEssaiProxy> essai = InterfaceComme<IServiceEssaiProxy>(recu);
  essai->Supprimer(5);
  EXPECT_EQ(invocateur->Positions, (std::vector<int32_t>{4}));
  EXPECT_EQ(invocateur->Requetes, (std::vector<std::string>{HexaPropre("05000000")}));
}

// Overloads share a name: the n-th method of a name in this side's
// description goes to the n-th method of that name in the peer's table.
class TCoursSurchargesProxy final : public TObjetInterfacable, public IServiceCours {
 public:
  TCoursSurchargesProxy() : TObjetInterfacable(true) {}
  TypeRefusMultiple Supprimer(TOpenArray<uint32_t> AListeCours, TypeOptionsSuppressionCours) override {
    Listes.emplace_back(AListeCours.begin(), AListeCours.end());
    return TypeRefusMultiple{{CODE_REFUS_COURS_VERROUILLE, 2}};
  }
  TypeRefus Supprimer(uint32_t ACours, TypeOptionsSuppressionCours AOptions) override {
    Uns.push_back(ACours);
    return AOptions.Contient(cRaiseSiErreur) ? TypeRefus{CODE_REFUS_COURS_INEXISTANT} : TypeRefus{};
  }
  std::vector<std::vector<uint32_t>> Listes;
  std::vector<uint32_t> Uns;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TCoursSurchargesProxy, IServiceCours>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST_F(ProxyServiceInvocable, SurchargesParRangDansLaTableRecue) {
  DeclarerDescriptionService(DescriptionServiceCours);
  TListeProxiesServicesInvocables distante;
  auto* cours = new TCoursSurchargesProxy();
  IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(DescriptionServiceCours));
  IPtr<IInterface> implementation(cours->CommeInterface());
  proxy->SetImplementation(implementation.get());
  distante.SetProxy(IServiceCours::IID, static_cast<IProxyServiceInvocable*>(proxy.get()));
  // The peer's proxy as it travels, read back here.
  IPtr<IProxyServiceInvocable> recu = InterfaceComme<IProxyServiceInvocable>(LireProxy(EcrireProxy(proxy.get())));
  IPtr<TInvocateurBoucle> invocateur(new TInvocateurBoucle(&distante));
  recu->SetInvocateur(invocateur.get());
  IPtr<IServiceCours> service = InterfaceComme<IServiceCours>(recu);
  ASSERT_TRUE(service);

  const TypeRefus un = service->Supprimer(uint32_t{7}, TypeOptionsSuppressionCours{cRaiseSiErreur});
  EXPECT_TRUE(un.Contient(CODE_REFUS_COURS_INEXISTANT));
  const std::vector<uint32_t> liste{4, 9};
  const TypeRefusMultiple refus = service->Supprimer(TOpenArray<uint32_t>(liste), TypeOptionsSuppressionCours{});
  ASSERT_EQ(refus.Length(), 1);
  EXPECT_EQ(refus[0].Code, CODE_REFUS_COURS_VERROUILLE);
  EXPECT_EQ(refus[0].Nombre, 2);
  EXPECT_EQ(invocateur->Positions, (std::vector<int32_t>{6, 5}));
  EXPECT_EQ(cours->Uns, (std::vector<uint32_t>{7}));
  EXPECT_EQ(cours->Listes, (std::vector<std::vector<uint32_t>>{{4, 9}}));
}

// ---- checks on what arrives

struct TCasProxyHostile {
  const char* Nom;
  std::string Hexa;
};

TEST_F(ProxyServiceInvocable, ProxyRecuHostileRefuse) {
  const std::string entete =
      "1A000000 5450524F58594155544F53455256494345494E564F4341424C45 4C3D2E1F6A5B78498695A4B3C2D1E0F0"
      "12000000 495365727669636545737361695072 6F7879";
  const std::string bases =
      "0E000000 5175657279496E74657266616365 0C00 00 00000000 00000000"
      "07000000 5F416464526566 0400 00 00000000 00000000"
      "08000000 5F52656C65617365 0400 00 00000000 00000000";
  const TCasProxyHostile cas[] = {
      {"deux méthodes", entete + "02000000" + bases},
      {"compte énorme", entete + "FFFFFF7F" + bases},
      {"compte négatif", entete + "FFFFFFFF"},
      // A parameter at frame 64 of a method whose frame is 8 + 8 bytes.
      {"position hors du cadre",
       entete + "04000000" + bases +
           "09000000 5375707072696D6572 0800 00 00000000 01000000 07000000 414E756D65726F"
           "11000000 5375707072696D65722E414E756D65726F 40000000 01"
           "1A000000 5453455249414C49534154455552504152414D45545245524157 04000000"},
      // A serialiser class that is not declared by name.
      {"classe inconnue",
       entete + "04000000" + bases +
           "09000000 5375707072696D6572 0800 00 00000000 01000000 07000000 414E756D65726F"
           "11000000 5375707072696D65722E414E756D65726F 0C000000 01"
           "08000000 54494E434F4E4E55"},
      // Cut short.
      {"tronqué", entete + "05000000" + bases + "09000000 5375"},
  };
  for (const TCasProxyHostile& c : cas) EXPECT_THROW(LireProxy(c.Hexa), Exception) << c.Nom;
}

struct TCasInvocation {
  const char* Nom;
  int32_t Position;
  const char16_t* Message;
};

TEST_F(ProxyServiceInvocable, InvocationRecueRefuseeSansAppel) {
  TListeProxiesServicesInvocables liste;
  auto* service = new TServiceEssaiProxy();
  ProxyEssaiLocal(liste, service);
  const TCasInvocation cas[] = {{"avant les méthodes propres", 2, u"L'indice de méthode 2 est invalide"},
                               {"après la table", 5, u"L'indice de méthode 5 est invalide"},
                               {"négative", -1, u"L'indice de méthode -1 est invalide"}};
  for (const TCasInvocation& c : cas) {
    TypeOctetsService resultat;
    try {
      liste.InvoquerViaProxy(IServiceEssaiProxy::IID, c.Position, nullptr, {5, 0, 0, 0}, {}, resultat);
      ADD_FAILURE() << c.Nom;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.Message) << c.Nom;
    }
  }
  EXPECT_TRUE(service->Supprimes.empty());

  // A proxy without implementation, a received one, a local-only one.
  const Chaine interdit = u"L'invocation à distance n'est pas autorisée pour ce type de service";
  IPtr<TProxyAutoServiceInvocable> sansImplementation(new TProxyAutoServiceInvocable(cDescriptionEssaiProxy));
  IPtr<IInterface> recu = LireProxy(cHexaProxyEssai);
  IPtr<TProxyServiceLocal> local(new TProxyServiceLocal());
  for (IProxyServiceInvocable* proxy :
       {static_cast<IProxyServiceInvocable*>(sansImplementation.get()),
        InterfaceComme<IProxyServiceInvocable>(recu).get(), static_cast<IProxyServiceInvocable*>(local.get())}) {
    TypeOctetsService resultat;
    try {
      proxy->Invoquer(3, nullptr, {5, 0, 0, 0}, resultat);
      ADD_FAILURE() << "refus attendu";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), interdit);
    }
  }
}

// ---- the list

class TAnnexesEssai : public TObjetInterfacable, public IGestionDonneesAnnexes {
 public:
  TAnnexesEssai() : TObjetInterfacable(true) {}
  void GetDonneesAnnexes(TypeOctetsService& ADonnees) override { ADonnees.clear(); }
  void DebuterAvecDonneesAnnexes(const TypeOctetsService& ADonnees, IPtr<ITransactionBase>&) override {
    Journal.push_back("debut " + Hexa(ADonnees));
    if (ADonnees.size() == 1) throw Exception(u"annexe refusée");
  }
  void TerminerAvecDonneesAnnexes(ITransactionBase*, bool ASucces) override {
    Journal.push_back(ASucces ? "fin succes" : "fin echec");
  }
  std::vector<std::string> Journal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TAnnexesEssai, IGestionDonneesAnnexes>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

TEST_F(ProxyServiceInvocable, ListeRemplaceRetireEtDonneLImplementation) {
  TListeProxiesServicesInvocables liste;
  TListeProxiesServicesInvocables autre;
  EXPECT_NE(liste.IdentifiantReseau(), TGUID{});
  EXPECT_NE(liste.IdentifiantReseau(), autre.IdentifiantReseau());

  auto* premier = new TServiceEssaiProxy();
  IPtr<IProxyServiceInvocable> proxy1 = ProxyEssaiLocal(liste, premier);
  auto* second = new TServiceEssaiProxy();
  IPtr<IProxyServiceInvocable> proxy2 = ProxyEssaiLocal(liste, second);
  EXPECT_EQ(liste.Count(), 1);
  EXPECT_EQ(liste.Proxy(IServiceEssaiProxy::IID).get(), static_cast<IInterface*>(proxy2.get()));
  // The implementation, not the proxy.
  EXPECT_EQ(liste.GetProxy<IServiceEssaiProxy>().get(), static_cast<IServiceEssaiProxy*>(second));

  liste.SetProxy(IServiceEssaiProxy::IID, nullptr);
  EXPECT_FALSE(liste.ProxyRecense(IServiceEssaiProxy::IID));
  EXPECT_EQ(liste.Count(), 0);
  try {
    liste.GetProxy(IServiceEssaiProxy::IID);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé {1F2E3D4C-5B6A-4978-8695-A4B3C2D1E0F0}");
  }
}

TEST_F(ProxyServiceInvocable, TableauProxiesSelonLeMasque) {
  TListeProxiesServicesInvocables liste;
  const struct {
    TGUID Guid;
    int32_t Masque;
  } proxies[] = {{"{00000001-0000-0000-0000-000000000000}"_guid, 8},
                 {"{00000002-0000-0000-0000-000000000000}"_guid, 0},
                 {"{00000003-0000-0000-0000-000000000000}"_guid, -1},
                 {"{00000004-0000-0000-0000-000000000000}"_guid, static_cast<int32_t>(0x80000000)}};
  for (const auto& p : proxies) {
    IPtr<TProxyServiceInvocable> proxy(new TProxyServiceLocal());
    proxy->SetService(p.Guid);
    proxy->SetTypesClient(p.Masque);
    liste.SetProxy(p.Guid, static_cast<IProxyServiceInvocable*>(proxy.get()));
  }
  auto guids = [&](int32_t AMasque) {
    std::vector<TGUID> resultat;
    for (const auto& proxy : liste.TableauProxies(AMasque)) {
      TGUID guid;
      proxy->GetService(guid);
      resultat.push_back(guid);
    }
    return resultat;
  };
  EXPECT_TRUE(guids(0).empty());
  EXPECT_EQ(guids(-1), (std::vector<TGUID>{proxies[0].Guid, proxies[2].Guid, proxies[3].Guid}));
  EXPECT_EQ(guids(8), (std::vector<TGUID>{proxies[0].Guid, proxies[2].Guid}));
  EXPECT_EQ(guids(16), (std::vector<TGUID>{proxies[2].Guid}));
}

TEST_F(ProxyServiceInvocable, EtatAnnexeAutourDeLAppel) {
  TListeProxiesServicesInvocables liste;
  auto* service = new TServiceEssaiProxy();
  ProxyEssaiLocal(liste, service);
  IPtr<TAnnexesEssai> annexes(new TAnnexesEssai());
  liste.SetGestionDonneesAnnexes(annexes.get());
  TypeOctetsService resultat;
  liste.InvoquerViaProxy(IServiceEssaiProxy::IID, 3, nullptr, {5, 0, 0, 0}, {0xAB, 0xCD}, resultat);
  EXPECT_THROW(liste.InvoquerViaProxy(IServiceEssaiProxy::IID, 3, nullptr, {13, 0, 0, 0}, {}, resultat), Exception);
  // Refused annex bytes: nothing runs, nothing to end.
  EXPECT_THROW(liste.InvoquerViaProxy(IServiceEssaiProxy::IID, 3, nullptr, {6, 0, 0, 0}, {1}, resultat), Exception);
  EXPECT_EQ(annexes->Journal,
            (std::vector<std::string>{"debut ABCD", "fin succes", "debut ", "fin echec", "debut 01"}));
  EXPECT_EQ(service->Supprimes, (std::vector<uint32_t>{5}));
}

}  // namespace ProxyServiceInvocableTest

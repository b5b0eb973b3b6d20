#include "tools/ServeurPrincipalSimule/ServicesLocauxSimules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/CommandeArticle.h"
#include "datacore/HookXi.h"
#include "datacore/NetBaseTrans.h"
#include "datacore/NetParametresBase.h"
#include "datacore/NetXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/LoginCrypte.h"
#include "foundation/ParametresBase.h"
#include "foundation/SerialisateurParametreTableau.h"
#include "link/InvocationService.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "services/framework/ServiceLocal.h"
#include "services/framework/ServicesLocauxExistants.h"
#include "services/interfaces/ServiceTrv_Devoir.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/interfaces/TypesServices.h"
#include "services/tests/DoublesServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/marks/TableTrv_Devoir.h"
#include "tables/marks/TableTrv_NoteDEleve.h"
#include "tables/marks/TableTrv_RelationDevoirService.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/meetings/TableTrv_SessionConseil.h"
#include "tools/ServeurPrincipalSimule/NettoyageSimule.h"
#include "tools/ServeurPrincipalSimule/ServicesSimules.h"
#include "tools/ServeurPrincipalSimule/ServicesTablesSimules.h"
#include "verification/import/ServiceImportTessarin.h"
#include "verification/import/VlmInfosFusionClient.h"
#include "verification/import/VlmResultatImportTessarin.h"

struct TServicesLocauxSimules::TEtat {
  // The table services' state: the output, the refusal.
  std::shared_ptr<TServicesServeurSimule::TEtat> Serveur;
  // How many calls of the services are running (a service may call
  // another): the changes of the base become commands meanwhile.
  int32_t AppelsEnCours = 0;
  // The bases whose stored tables carry the hooks below.
  std::set<TNetBase*> BasesSuivies;
  // While a call runs: the parameter blocks whose recorder stands in for
  // their storage, with the storage to put back.
  std::vector<std::pair<TParametresBase*, IPtr<IPersistanceParametresBase>>> Blocs;
};

namespace {

using TEtat = TServicesLocauxSimules::TEtat;

// Turns the changes of one stored table, while a call of the services runs,
// into article commands of the base's current transaction (sent at once
// when there is none). The table owns it.
class THookCommandesSimule final : public THookXi {
 public:
  THookCommandesSimule(TNetBase* ANetBase, TNetXi* ANetXi, std::shared_ptr<TEtat> AEtat)
      : THookXi(ANetXi->GetXi()), FNetBase(ANetBase), FNetXi(ANetXi), FEtat(std::move(AEtat)) {}

  void ApresCreation(uint32_t ANumero) override {
    if (Actif()) Noter(GMA_Creation, new TArticleNetXiSerialise(FNetXi, ANumero));
  }
  void ApresModification(uint32_t ANumero) override {
    if (Actif()) Noter(GMA_Modification, new TArticleNetXiSerialise(FNetXi, ANumero));
  }
  // The row is gone once deleted: it is written while it is still there.
  bool AvantSuppression(uint32_t ANumero, const void*) override {
    FSuppression.reset();
    if (Actif()) {
      FSuppression.reset(new TArticleNetXiSerialise(FNetXi, ANumero));
      FNumeroSupprime = ANumero;
    }
    return true;
  }
  void ApresSuppression(uint32_t ANumero) override {
    if (FSuppression && FNumeroSupprime == ANumero) Noter(GMA_Suppression, FSuppression.release());
  }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

 private:
  bool Actif() const { return FEtat->AppelsEnCours > 0; }
  void Noter(uint8_t AGenre, TArticleNetXiSerialise* AArticle) {
    NoterCommandeSimulee(FNetBase, new TCommandeModificationArticle(FNetXi, AGenre, AArticle));
  }

  TNetBase* FNetBase;
  TNetXi* FNetXi;
  std::shared_ptr<TEtat> FEtat;
  std::unique_ptr<TArticleNetXiSerialise> FSuppression;
  uint32_t FNumeroSupprime = 0;
};

// The persistence of one parameter block while a call of the services
// runs: the block backs itself up through its storage as ever (so that a
// rolled-back transaction restores it), but, as on the main server, each
// operation it makes is recorded, as a parameter command ("MP") of the
// base's current transaction. The served base is no client/server base, so
// its storage itself would record nothing.
class TEnregistreurParametresSimule final : public TObjetInterfacable, public IPersistanceParametresBase {
 public:
  TEnregistreurParametresSimule(TNetParametresBase* AStockage, TCustomNetDonnee* ADonnee)
      : TObjetInterfacable(true), FStockage(AStockage), FDonnee(ADonnee) {}

  void AvantModification() override { FStockage->AvantModification(); }
  void EnregistrerOperation(uint32_t AOperation, TOpenArray<IPtr<ICustomParametre>> AParametres, bool) override {
    NoterCommandeSimulee(FStockage->GetNetBase(),
                         new TCommandeModificationParametreBase(FDonnee, FStockage->GetNom(), AOperation, AParametres));
  }
  bool SansEnregistrement() override { return false; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TEnregistreurParametresSimule, IPersistanceParametresBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TNetParametresBase* FStockage;  // owned by the base's parameter datum
  TCustomNetDonnee* FDonnee;
};

// The blocks of ANetBase record their operations (above) until
// RestaurerParametres; a block whose storage is not its persistence (a copy
// of a base) is left alone.
void EnregistrerParametres(TEtat& AEtat, TNetBase* ANetBase) {
  auto* donnee = dynamic_cast<TNetDonneeParametresBase*>(ANetBase->GetNetDonneeParNom(cNomNetDonneeParametresBase));
  if (donnee == nullptr) return;
  TDictionnaireNetParametresBase& stockages = *donnee->GetDictionnaire();
  for (int32_t i = 0; i < stockages.Nombre(); ++i) {
    TNetParametresBase* stockage = stockages.GetParametreParRang(i);
    TParametresBase* bloc = stockage->GetParametres();
    if (bloc == nullptr || bloc->Persistance().get() != static_cast<IPersistanceParametresBase*>(stockage)) continue;
    AEtat.Blocs.emplace_back(bloc, bloc->Persistance());
    bloc->SetPersistance(IPtr<IPersistanceParametresBase>(new TEnregistreurParametresSimule(stockage, donnee)));
  }
}

void RestaurerParametres(TEtat& AEtat) {
  for (auto& [bloc, persistance] : AEtat.Blocs) bloc->SetPersistance(persistance);
  AEtat.Blocs.clear();
}

// The methods whose line is written even when another of the program's
// services calls them inside the server, where it reaches the service
// through its interface rather than its proxy: the CAS logins of the people
// services, which the ENT's answer to the identifier export stores there;
// every method of the course labels, which the changes of the timetable
// (a cancellation, a course written or deleted) keep there.
bool EstLoginCAS(const TDescriptionMethode& AMethode) { return Chaine(AMethode.Nom) == u"ModifierLoginCAS"; }
bool SuivieDansLeServeur(const TDescriptionService& AService, const TDescriptionMethode& AMethode) {
  return EstLoginCAS(AMethode) || AService.Guid == IServiceRelationCoursEtiquette::IID;
}

// What the line of a call shows besides the idents: for a CAS login, the
// login received, unscrambled as it is stored (trimmed, upper-cased), "?"
// for a text that is no scrambled login (the service then refuses it).
std::string DetailAppel(const TDescriptionMethode& AMethode, void* const* AArguments) {
  if (!EstLoginCAS(AMethode)) return std::string();
  for (int32_t p = 0; p < AMethode.NombreParametres; ++p) {
    if (Chaine(AMethode.Parametres[p].Nom) != u"ALoginCAS" || AMethode.Parametres[p].Type != &TypeInfo_String)
      continue;
    TypeLoginCrypte login;
    try {
      login.DepuisHexa(ArgumentService<Chaine>(AArguments, p + (AMethode.Resultat != nullptr ? 1 : 0)));
    } catch (const Exception&) {
      return " login=?";
    }
    return " login=" + VersUtf8(login.GetLogin());
  }
  return std::string();
}

// A service as the server offers it: its proxy's calls pass here first (the
// refusal, the output line, the changes followed), then go to the service
// through its own description's dispatcher. Asked for an interface of the
// service, it answers the service's; asked for the offered interface when
// one of its methods is followed inside the server (SuivieDansLeServeur),
// it answers the description's stub, whose calls of those methods pass
// here too and whose other calls go straight to the service.
class TServiceLocalOffert final : public TObjetInterfacable, public IAppelService {
 public:
  TServiceLocalOffert(const IPtr<IInterface>& AService, const TDescriptionService& ADescription, TBaseXi* ABase,
                      TNetBase* ANetBase, std::shared_ptr<TEtat> AEtat)
      : TObjetInterfacable(true),
        FService(AService),
        FDispatcherService(ADescription.Dispatcher),
        FDescription(ADescription),
        FNom(VersUtf8(ADescription.Nom)),
        FBase(ABase),
        FNetBase(ANetBase),
        FEtat(std::move(AEtat)) {
    FDescription.Dispatcher = &TServiceLocalOffert::Dispatcher;
    for (int32_t m = 0; m < FDescription.NombreMethodes; ++m)
      FSuiviDansLeServeur = FSuiviDansLeServeur || SuivieDansLeServeur(FDescription, FDescription.Methodes[m]);
  }

  const TDescriptionService& Description() const { return FDescription; }

  // A call through the stub, by another service inside the server.
  void Appeler(int32_t ASlot, void* const* AArguments) override {
    if (ASlot < 0 || ASlot >= FDescription.NombreMethodes) LeverIndiceMethodeService(ASlot);
    if (SuivieDansLeServeur(FDescription, FDescription.Methodes[ASlot]))
      Executer(ASlot, AArguments);
    else
      FDispatcherService(FService.get(), ASlot, AArguments);
  }

  // The stand-in that answers, under the same GUID, the methods the cleaning
  // still stands in for (NettoyageSimule::SuppleeServiceLocal).
  void Suppleer(const IPtr<IAppelService>& ASuppleant) { FSuppleant = ASuppleant; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    if (FSuiviDansLeServeur && AIID == FDescription.Guid && FDescription.CreerStub != nullptr) {
      if (!FStub) FStub.reset(FDescription.CreerStub(this, CommeInterface()));
      *AObj = FStub->InterfaceService();
      return true;
    }
    return TObjetInterfacable::ChercherInterface(AIID, AObj) ||
           (FService && FService->QueryInterface(AIID, AObj) == S_OK);
  }

 private:
  static void Dispatcher(IInterface* AImplementation, int32_t ASlot, void* const* AArguments) {
    auto* offert = dynamic_cast<TServiceLocalOffert*>(AImplementation);
    if (offert == nullptr || ASlot < 0 || ASlot >= offert->FDescription.NombreMethodes)
      LeverIndiceMethodeService(ASlot);
    offert->Executer(ASlot, AArguments);
  }

  void Executer(int32_t ASlot, void* const* AArguments) {
    const TDescriptionMethode& methode = FDescription.Methodes[ASlot];
    // The stand-in writes its own output line and follows its own changes.
    if (FSuppleant && NettoyageSimule::SuppleeServiceLocal(FDescription.Guid, methode.Nom)) {
      FSuppleant->Appeler(ASlot, AArguments);
      return;
    }
    if (FEtat->Serveur->Refus) throw EResultat(IPtr<IResultat>(new TResultatBaseDroitsInsuffisants()));
    const std::string idents = Idents(methode, AArguments);
    FEtat->Serveur->Ecrire("SERVICE " + FNom + "." + VersUtf8(Chaine(methode.Nom)) + (idents.empty() ? "" : " ") +
                           idents + DetailAppel(methode, AArguments));
    // The outermost call lets the blocks record; a service may call
    // another.
    if (FEtat->AppelsEnCours++ == 0) {
      EnregistrerParametres(*FEtat, FNetBase);
      ++FEtat->Serveur->ChangementsSuivis;
    }
    try {
      FDispatcherService(FService.get(), ASlot, AArguments);
    } catch (...) {
      Sortir();
      throw;
    }
    Sortir();
  }
  void Sortir() {
    if (--FEtat->AppelsEnCours > 0) return;
    RestaurerParametres(*FEtat);
    --FEtat->Serveur->ChangementsSuivis;
  }

  // The idents of the rows that the numbered parameters given to the call
  // name (not those it answers), in the order of the declarations.
  std::string Idents(const TDescriptionMethode& AMethode, void* const* AArguments) const {
    std::string texte;
    for (int32_t t = 0; t < AMethode.NombreTraductions; ++t) {
      const TDescriptionTraduction& traduction = AMethode.Traductions[t];
      if (traduction.Genre != GenreTraduction::Numero || traduction.NombreTables != 1) continue;
      const Chaine chemin = traduction.Chemin;
      const size_t point = chemin.find(u'.');
      const Chaine nom = chemin.substr(0, point);
      const bool elements = point != Chaine::npos;
      if (elements && chemin.substr(point + 1) != u"Elements") continue;
      int32_t indice = -1;
      for (int32_t p = 0; p < AMethode.NombreParametres && indice < 0; ++p)
        if (nom == AMethode.Parametres[p].Nom) indice = p;
      if (indice < 0 || AMethode.Parametres[indice].Drapeau == DrapeauParametre::Out) continue;
      TXiClientServeur_* table = FBase->GetTable(traduction.Tables[0]());
      if (table == nullptr) continue;
      const int32_t argument = indice + (AMethode.Resultat != nullptr ? 1 : 0);
      const auto ajouter = [&](uint32_t ANumero) {
        texte += (texte.empty() ? "" : " ") + std::to_string(ANumero == 0 ? 0 : table->GetIdentDeNumero(ANumero));
      };
      if (elements && AMethode.Parametres[indice].TableauOuvert) {
        for (uint32_t numero : OuvertService<uint32_t>(AArguments, argument)) ajouter(numero);
      } else if (!elements) {
        ajouter(ArgumentService<uint32_t>(AArguments, argument));
      }
    }
    return texte;
  }

  IPtr<IInterface> FService;
  IPtr<IAppelService> FSuppleant;
  TFonctionDispatcher FDispatcherService;
  TDescriptionService FDescription;
  std::string FNom;
  TBaseXi* FBase;
  TNetBase* FNetBase;
  std::shared_ptr<TEtat> FEtat;
  bool FSuiviDansLeServeur = false;
  std::unique_ptr<TStubService> FStub;
};

// A recording double of a declared interface, for the tests of the
// translations over the link ("doubles"): its proxy translates the rows
// with the served base's tables, and each call writes
// DOUBLE <interface>.<méthode>(<arguments>), the arguments it received as
// the services' tests' doubles print them (out parameters left out). A
// number it answers (the result, an out parameter) whose table the
// declaration names is the number of that table's row of the lowest ident,
// 0 when the table is empty; an out or answered dynamic array of such
// numbers holds that number then 0, nothing when the table is empty.
class TDoubleSimule final : public TObjetInterfacable {
 public:
  TDoubleSimule(const TDescriptionService& ADescription, TBaseXi* ABase, std::shared_ptr<TEtat> AEtat)
      : TObjetInterfacable(true), FDescription(ADescription), FBase(ABase), FEtat(std::move(AEtat)) {
    FDescription.Dispatcher = &TDoubleSimule::Dispatcher;
  }

  const TDescriptionService& Description() const { return FDescription; }

 private:
  static void Dispatcher(IInterface* AImplementation, int32_t ASlot, void* const* AArguments) {
    auto* double_ = dynamic_cast<TDoubleSimule*>(AImplementation);
    if (double_ == nullptr || ASlot < 0 || ASlot >= double_->FDescription.NombreMethodes)
      LeverIndiceMethodeService(ASlot);
    double_->Executer(double_->FDescription.Methodes[ASlot], AArguments);
  }

  void Executer(const TDescriptionMethode& AMethode, void* const* AArguments) {
    // The argument table holds the result first when the method has one.
    const int32_t decalage = AMethode.Resultat != nullptr ? 1 : 0;
    std::string texte;
    for (int32_t i = 0; i < AMethode.NombreParametres; ++i) {
      const TDescriptionParametre& parametre = AMethode.Parametres[i];
      if (parametre.Drapeau == DrapeauParametre::Out) continue;
      const void* valeur = AArguments[i + decalage];
      std::string element;
      if (parametre.TableauOuvert) {
        const auto& tableau = *static_cast<const TypeTableauOuvert*>(valeur);
        const auto* elements = static_cast<const uint8_t*>(tableau.PtrValeurs);
        for (int32_t e = 0; e <= tableau.TailleMoinsUn; ++e)
          element +=
              (e != 0 ? "," : "") + TDoublesServices::Valeur(elements + e * parametre.Type->Taille, parametre.Type);
        element = "[" + element + "]";
      } else {
        element = TDoublesServices::Valeur(valeur, parametre.Type);
      }
      texte += (texte.empty() ? "" : ",") + element;
    }
    // A text keeps to the line: its line breaks written as \r and \n.
    std::string ligne;
    for (char c : texte) ligne += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    FEtat->Serveur->Ecrire("DOUBLE " + VersUtf8(FDescription.Nom) + "." + VersUtf8(Chaine(AMethode.Nom)) + "(" + ligne +
                           ")");
    for (int32_t t = 0; t < AMethode.NombreTraductions; ++t) {
      const TDescriptionTraduction& traduction = AMethode.Traductions[t];
      if (traduction.Genre != GenreTraduction::Numero || traduction.NombreTables != 1) continue;
      const Chaine chemin = traduction.Chemin;
      void* valeur = nullptr;
      // An out dynamic array of numbers gets that number then 0.
      const TTypeInfo* tableau = nullptr;
      if (chemin == u"Result" && AMethode.Resultat == &TypeInfo_Cardinal) valeur = AArguments[0];
      if (chemin == u"Result.Elements" && AMethode.Resultat != nullptr && AMethode.Resultat->Kind == tkDynArray &&
          AMethode.Resultat->TypeElement == &TypeInfo_Cardinal) {
        valeur = AArguments[0];
        tableau = AMethode.Resultat;
      }
      for (int32_t p = 0; p < AMethode.NombreParametres && valeur == nullptr; ++p) {
        const TDescriptionParametre& parametre = AMethode.Parametres[p];
        if (parametre.Drapeau != DrapeauParametre::Out || parametre.TableauOuvert) continue;
        if (chemin == parametre.Nom && parametre.Type == &TypeInfo_Cardinal) valeur = AArguments[p + decalage];
        if (chemin == Chaine(parametre.Nom) + u".Elements" && parametre.Type->Kind == tkDynArray &&
            parametre.Type->TypeElement == &TypeInfo_Cardinal) {
          valeur = AArguments[p + decalage];
          tableau = parametre.Type;
        }
      }
      TXiClientServeur_* table = valeur != nullptr ? FBase->GetTable(traduction.Tables[0]()) : nullptr;
      if (table == nullptr) continue;
      TDynArray<uint32_t> numeros;
      table->GetNumerosParIdent(numeros);
      if (tableau == nullptr) {
        *static_cast<uint32_t*>(valeur) = numeros.Length() > 0 ? numeros[0] : 0;
      } else if (numeros.Length() > 0) {
        tableau->Tableau->SetLongueur(valeur, 2);
        auto* elements = static_cast<uint32_t*>(tableau->Tableau->Elements(valeur));
        elements[0] = numeros[0];
        elements[1] = 0;
      }
    }
  }

  TDescriptionService FDescription;
  TBaseXi* FBase;
  std::shared_ptr<TEtat> FEtat;
};

// The stored tables of ANetBase carry the hooks from now on (once).
void SuivreBase(const std::shared_ptr<TEtat>& AEtat, TNetBase* ANetBase) {
  if (!AEtat->BasesSuivies.insert(ANetBase).second) return;
  for (int32_t i = 0; i < ANetBase->NbNetXi(); ++i) {
    TNetXi* netXi = ANetBase->GetNetXi(i);
    if (netXi->GetXi() != nullptr) netXi->GetXi()->AjouterHook(new THookCommandesSimule(ANetBase, netXi, AEtat));
  }
}

// The proxies of the list, by GUID (held: one replaced meanwhile keeps its
// address).
std::vector<std::pair<TGUID, IPtr<IProxyServiceInvocable>>> Proxies(TListeProxiesServicesInvocables& AListe) {
  std::vector<std::pair<TGUID, IPtr<IProxyServiceInvocable>>> proxies;
  for (const IPtr<IProxyServiceInvocable>& proxy : AListe.TableauProxies(-1)) {
    TGUID guid{};
    proxy->GetService(guid);
    proxies.emplace_back(guid, proxy);
  }
  return proxies;
}

}  // namespace

TServicesLocauxSimules::TServicesLocauxSimules(TServicesServeurSimule& AServices)
    : FServices(AServices), FEtat(std::make_shared<TEtat>()) {
  FEtat->Serveur = AServices.Etat();
  // The grade-book import is one of the program's local services, the last
  // of its registry: declared as the program declares it at start, with the
  // classes it answers by (its merge counts and alerts, read back by name).
  DeclarerServiceImportTessarin();
  DeclarerVlmInfosFusionClient();
  DeclarerVlmResultatImportTessarin();
}

TServicesLocauxSimules::~TServicesLocauxSimules() = default;

void TServicesLocauxSimules::Offrir() {
  TListeProxiesServicesInvocables& liste = FServices.ListeBasesClientes();
  // Taken before the last offer goes: a stand-in registered since then under
  // one of its GUIDs replaced that offer.
  const auto precedents = Proxies(liste);
  for (const TGUID& guid : FOfferts) liste.SetProxy(guid, nullptr);
  FOfferts.clear();
  const std::shared_ptr<TServicesServeurSimule::TEtat>& serveur = FServices.Etat();
  TBaseXiVlm* base = serveur->Base != nullptr ? serveur->Base : &FServices.BaseXi();
  TNetBase* netBase = serveur->NetBase != nullptr ? serveur->NetBase : &FServices.NetBase();
  SuivreBase(FEtat, netBase);

  const auto avant = Proxies(liste);
  ServicesLocauxExistants::Creer(&liste, base, netBase);
  for (const auto& entree : Proxies(liste)) {
    const TGUID& guid = entree.first;
    const auto& proxy = entree.second;
    if (std::any_of(avant.begin(), avant.end(),
                    [&](const auto& A) { return A.first == guid && A.second.get() == proxy.get(); }))
      continue;
    FOfferts.push_back(guid);
    // A local-only proxy is never offered: it stays as it is.
    IPtr<IInterface> service;
    proxy->GetImplementation(service);
    const TDescriptionService* description = ChercherDescriptionService(guid);
    if (!service || description == nullptr || dynamic_cast<TProxyServiceLocal*>(proxy.get()) != nullptr) continue;
    IPtr<TServiceLocalOffert> offert(new TServiceLocalOffert(service, *description, base, netBase, FEtat));
    // A stand-in registered before under the GUID (not an earlier offer)
    // keeps the methods it stands in for.
    for (const auto& [guidAvant, proxyAvant] : precedents) {
      if (guidAvant != guid) continue;
      IPtr<IInterface> suppleant;
      proxyAvant->GetImplementation(suppleant);
      IPtr<IAppelService> appel;
      if (suppleant && dynamic_cast<TServiceLocalOffert*>(suppleant.get()) == nullptr &&
          Supports<IAppelService>(suppleant, appel))
        offert->Suppleer(appel);
    }
    IPtr<TProxyAutoServiceInvocable> offre(new TProxyAutoServiceInvocable(offert->Description(), base));
    offre->SetService(guid);
    offre->SetImplementation(offert->CommeInterface());
    offre->SetTypesClient(proxy->GetTypesClient());
    liste.SetProxy(guid, static_cast<IProxyServiceInvocable*>(offre.get()));
  }
}

namespace {

// The assessment of the "devoir" command in the served base: the rows made
// straight through the tables; its ident, or an error text.
std::string CreerDevoirEssai(TBaseXiTrv& ABase, const std::vector<std::string>& AArguments) {
  const Chaine nomClasse = DepuisUtf8(AArguments[1]);
  uint32_t classe = 0;
  for (const uint32_t numero : NumerosArticles(*ABase.XiClasse())) {
    TypeClasse ligne;
    ABase.XiClasse()->LireArticle(numero, ligne);
    if (classe == 0 && ligne.Nom == nomClasse) classe = numero;
  }
  if (classe == 0) return "ERREUR aucune classe " + AArguments[1];
  uint32_t modele = 0;
  for (const uint32_t service : NumerosArticles(*ABase.XiService())) {
    if (modele != 0 || ABase.XiService()->NumeroClasseDeService(service) != classe) continue;
    const TypeListeCardinal devoirs = ABase.XiDevoir()->NumerosDevoirsDeService(service);
    if (devoirs.Count() > 0) modele = devoirs.Element(0);
  }
  if (modele == 0) return "ERREUR aucun devoir de la classe " + AArguments[1];
  std::vector<TypeNote> valeurs;
  const std::string& texte = AArguments[2];
  for (size_t debut = 0; debut <= texte.size();) {
    const size_t fin = std::min(texte.find(',', debut), texte.size());
    // A point before the hundredths, whatever the program's decimal
    // separator: the marks are comma-separated.
    double valeur = -1;
    const auto lu = std::from_chars(texte.data() + debut, texte.data() + fin, valeur);
    if (lu.ec != std::errc() || lu.ptr != texte.data() + fin || valeur < 0 || valeur > 100)
      return "ERREUR notes " + texte;
    valeurs.push_back(Type_Note::ReelEnNote(valeur));
    debut = fin + 1;
  }
  const TypeListeCardinal eleves = ABase.XiNoteDEleve()->NumerosElevesDeDevoir(modele);
  if (static_cast<int32_t>(valeurs.size()) > eleves.Count()) return "ERREUR trop de notes pour le devoir modèle";
  Chaine nature = DepuisUtf8(AArguments[3]);
  for (size_t i = 4; i < AArguments.size(); ++i) nature += u" " + DepuisUtf8(AArguments[i]);

  TypeDevoir source;
  ABase.XiDevoir()->LireArticle(modele, source);
  TypeDevoir devoir;
  ABase.XiDevoir()->InitialiserArticle(devoir);
  devoir.NumeroService = source.NumeroService;
  devoir.DateDevoir = source.DateDevoir;
  devoir.Coefficient = cNoteCoefficientNeutre;
  devoir.Bareme = cNoteBaremeParDefaut;
  devoir.NatureDevoir = nature;
  devoir.DatePublication = source.DateDevoir;
  devoir.DateCreation = Now();
  ABase.XiDevoir()->RendreDateCreationUnique(devoir, 0);
  const uint32_t numero = ABase.XiDevoir()->Creer(devoir);
  TXiRelationDevoirService& liens = *ABase.XiRelationDevoirService();
  TypeRelationDevoirService lienSource;
  liens.LireArticle(liens.NumerosRelationsDeDevoir(modele).Element(0), lienSource);
  TypeRelationDevoirService lien;
  liens.InitialiserArticle(lien);
  lien.NumeroDevoir = numero;
  lien.NumeroService = source.NumeroService;
  lien.NumeroPeriodeNotationPrincipale = lienSource.NumeroPeriodeNotationPrincipale;
  if (numero == 0 || liens.Creer(lien) == 0) return "ERREUR devoir refusé par la base";
  for (size_t i = 0; i < valeurs.size(); ++i) {
    TypeNoteDEleve note;
    ABase.XiNoteDEleve()->InitialiserArticle(note);
    note.NumeroDevoir = numero;
    note.NumeroEleve = eleves.Element(static_cast<int32_t>(i));
    note.Note = valeurs[i];
    if (ABase.XiNoteDEleve()->Creer(note) == 0) return "ERREUR note refusée par la base";
  }
  return "DEVOIR " + std::to_string(ABase.XiDevoir()->GetIdentDeNumero(numero));
}

// The "metamatieres" command: each subject without a meta-subject (the
// empty subject aside) gets one of its own, "Groupe <code>"; their count.
int32_t DonnerMetaMatieres(TBaseXiTrv& ABase) {
  TXiMatiere& matieres = *ABase.XiMatiere();
  TXiMetaMatiere& metas = *ABase.XiMetaMatiere();
  int32_t nombre = 0;
  for (const uint32_t matiere : NumerosArticles(matieres)) {
    TypeMatiere ligne;
    matieres.LireArticle(matiere, ligne);
    if (ligne.NumeroMetaMatiere != 0 || !matieres.EstModifiable(matiere)) continue;
    TypeMetaMatiere meta;
    metas.InitialiserArticle(meta);
    meta.Libelle = u"Groupe " + ligne.Code;
    meta.LibelleLong = ligne.Libelle;
    meta.Ordre = static_cast<int32_t>(metas.NbArticles()) + 1;
    ligne.NumeroMetaMatiere = metas.Creer(meta);
    if (ligne.NumeroMetaMatiere == 0 || !matieres.Modifier(matiere, ligne))
      throw Exception(u"Groupe de matières refusé : " + ligne.Code);
    ++nombre;
  }
  return nombre;
}

// The "sessionconseil" command: a council session of one school week, from
// the first Monday eight weeks after the year's first date to its Friday,
// with the table's own defaults for its grid (a day after the timetable's
// last place, two sequences a day, councils one sequence long) over every
// open day of that week, at most two councils at a time for a person; the
// staff member of the lowest ident presides the councils unless one does
// already. Its text, or an error text.
std::string CreerSessionConseilEssai(TBaseXiTrv& ABase) {
  TXiPersonnel& personnels = *ABase.XiPersonnel();
  uint32_t president = 0;
  for (const uint32_t numero : NumerosArticles(personnels)) {
    TypePersonnel ligne;
    personnels.LireArticle(numero, ligne);
    if (ligne.PresidentConseil && president == 0) president = numero;
  }
  if (president == 0) {
    const TDynArray<uint32_t> numeros = NumerosArticles(personnels);
    if (numeros.Length() == 0) return "ERREUR aucun personnel pour présider";
    uint32_t premier = numeros[0];
    for (const uint32_t numero : numeros)
      if (personnels.GetIdentDeNumero(numero) < personnels.GetIdentDeNumero(premier)) premier = numero;
    TypePersonnel ligne;
    personnels.LireArticle(premier, ligne);
    ligne.PresidentConseil = true;
    if (!personnels.Modifier(premier, ligne)) return "ERREUR président refusé par la base";
    president = premier;
  }

  const TParametresAnnee& annee = *ABase.ParametresAnnee();
  const TParametresGrille& grille = *ABase.ParametresGrille();
  TXiSessionConseil& sessions = *ABase.XiSessionConseil();
  TypeSessionConseil session;
  sessions.InitialiserArticle(session);
  session.Libelle = u"Conseils d'essai";
  TDateTime debut = std::floor(annee.GetPremiereDate()) + 56;
  while (DayOfWeek(debut) != 2) debut += 1;
  session.DateDebut = debut;
  session.DateFin = debut + 4;
  if (session.DateFin > annee.GetDerniereDate()) return "ERREUR année scolaire trop courte pour une session";
  session.JoursDansSession = static_cast<uint32_t>(grille.NombreJoursOuvresEntre(session.DateDebut, session.DateFin));
  session.PlacesDansSession = session.JoursDansSession * session.DureeParJour;
  session.NbMaxConseils = 2;
  if (session.JoursDansSession == 0 || session.DureeParJour == 0 || session.NumeroPeriodeNotation == 0)
    return "ERREUR grille ou périodes sans session possible";
  const uint32_t numero = sessions.Creer(session);
  if (numero == 0) return "ERREUR session refusée par la base";
  return "SESSIONCONSEIL " + std::to_string(sessions.GetIdentDeNumero(numero)) +
         " president=" + std::to_string(personnels.GetIdentDeNumero(president));
}
}  // namespace

bool TServicesLocauxSimules::ExecuterCommande(const std::vector<std::string>& AArguments, std::string& AReponse) {
  const bool devoir = !AArguments.empty() && AArguments[0] == "devoir";
  const bool session = AArguments.size() == 1 && AArguments[0] == "sessionconseil";
  if (devoir || session || (AArguments.size() == 1 && AArguments[0] == "metamatieres")) {
    TBaseXiVlm* base = FServices.Etat()->Base;
    if (devoir && AArguments.size() < 4) {
      AReponse = "ERREUR devoir <classe> <notes> <nature>";
    } else if (base == nullptr) {
      AReponse = "ERREUR aucune base servie (--services-base)";
    } else {
      // Their rows go to the clients as the changes of a service call do.
      if (FEtat->AppelsEnCours++ == 0) ++FEtat->Serveur->ChangementsSuivis;
      try {
        const std::string ligne = devoir    ? CreerDevoirEssai(*base, AArguments)
                                  : session ? CreerSessionConseilEssai(*base)
                                            : "METAMATIERES " + std::to_string(DonnerMetaMatieres(*base));
        if (ligne.rfind("ERREUR", 0) == 0) {
          AReponse = ligne;
        } else {
          FEtat->Serveur->Ecrire(ligne);
          AReponse = "OK";
        }
      } catch (const Exception& e) {
        AReponse = "ERREUR " + VersUtf8(e.Message());
      }
      if (--FEtat->AppelsEnCours == 0) --FEtat->Serveur->ChangementsSuivis;
    }
    return true;
  }
  if (AArguments.empty() || AArguments[0] != "doubles") return false;
  if (AArguments.size() != 1) {
    AReponse = "ERREUR doubles";
    return true;
  }
  TListeProxiesServicesInvocables& liste = FServices.ListeBasesClientes();
  const std::shared_ptr<TServicesServeurSimule::TEtat>& serveur = FServices.Etat();
  TBaseXiVlm* base = serveur->Base != nullptr ? serveur->Base : &FServices.BaseXi();
  int32_t nombre = 0;
  for (int32_t d = 0; d < NombreDescriptionsServices(); ++d) {
    const TDescriptionService& description = DescriptionServiceNumero(d);
    bool traduit = false;
    for (int32_t m = 0; m < description.NombreMethodes && !traduit; ++m)
      traduit = description.Methodes[m].NombreTraductions > 0;
    if (!traduit || description.Guid == IServiceGestionProxies::IID) continue;
    IPtr<TDoubleSimule> double_(new TDoubleSimule(description, base, FEtat));
    IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(double_->Description(), base));
    proxy->SetService(description.Guid);
    proxy->SetImplementation(double_->CommeInterface());
    proxy->SetTypesClient(cMasqueClientsTrvEtVlm);
    liste.SetProxy(description.Guid, static_cast<IProxyServiceInvocable*>(proxy.get()));
    ++nombre;
  }
  serveur->Ecrire("DOUBLES " + std::to_string(nombre));
  AReponse = "OK";
  return true;
}

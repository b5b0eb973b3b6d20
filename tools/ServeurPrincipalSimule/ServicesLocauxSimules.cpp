#include "tools/ServeurPrincipalSimule/ServicesLocauxSimules.h"

#include <algorithm>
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
#include "foundation/ParametresBase.h"
#include "foundation/SerialisateurParametreTableau.h"
#include "link/InvocationService.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "services/framework/ServiceLocal.h"
#include "services/framework/ServicesLocauxExistants.h"
#include "services/interfaces/ServiceTrv_RelationAbsenceRessourceProf.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/interfaces/ServiceTrv_RelationExamenScolaireMetaMatiere.h"
#include "services/interfaces/ServiceTrv_RelationMetaMatiereEleve.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/TypesServices.h"
#include "services/tests/DoublesServicesEssai.h"
#include "tables/teaching/TableTrv_RelationAbsenceRessourceProf.h"
#include "tables/teaching/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/teaching/TableTrv_RelationMetaMatiereEleve.h"
#include "tables/teaching/TableTrv_SuiviAbsenceRetard.h"
#include "tools/ServeurPrincipalSimule/NettoyageSimule.h"
#include "tools/ServeurPrincipalSimule/ServicesSimules.h"
#include "tools/ServeurPrincipalSimule/ServicesTablesSimules.h"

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
  // The recorders of the interfaces the offered services call that the
  // program does not implement yet (DoublesAppeles), and the list they are
  // made in before the offer takes them.
  TListeProxiesServicesInvocables ListeEnregistreurs;
  TDoublesServices Enregistreurs{&ListeEnregistreurs};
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

// A service as the server offers it: its proxy's calls pass here first (the
// refusal, the output line, the changes followed), then go to the service
// through its own description's dispatcher. Asked for an interface of the
// service, it answers the service's.
class TServiceLocalOffert final : public TObjetInterfacable {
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
  }

  const TDescriptionService& Description() const { return FDescription; }

  // The stand-in that answers, under the same GUID, the methods the cleaning
  // still stands in for (NettoyageSimule::SuppleeServiceLocal).
  void Suppleer(const IPtr<IAppelService>& ASuppleant) { FSuppleant = ASuppleant; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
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
                           idents);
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

// The interfaces that the offered services call and that the program does
// not implement yet: each is answered by a recording double, which the
// served services call in the server as the clients do through the link.
const TDescriptionService* const cDoublesAppeles[] = {
    &DescriptionServiceRelationCoursEtiquette,       &DescriptionServiceSuiviAbsenceRetard,
    &DescriptionServiceRelationAbsenceRessourceProf, &DescriptionServiceRelationExamenScolaireMetaMatiere,
    &DescriptionServiceRelationMetaMatiereEleve,
};

// The table whose rows the deletions of a double delete, as the main
// server's service would (the rows that refer to an absence, or to an exam
// and its pupils, must go before it); nil for the doubles that only record.
TXiClientServeur_* TableSupprimee(const TDescriptionService& ADescription, TBaseXi* ABase) {
  auto* base = dynamic_cast<TBaseXiTrv*>(ABase);
  if (base == nullptr) return nullptr;
  if (ADescription.Guid == IServiceSuiviAbsenceRetard::IID) return base->XiSuiviAbsenceRetard();
  if (ADescription.Guid == IServiceRelationAbsenceRessourceProf::IID) return base->XiRelationAbsenceRessourceProf();
  if (ADescription.Guid == IServiceRelationExamenScolaireMetaMatiere::IID)
    return base->XiRelationExamenScolaireMetaMatiere();
  if (ADescription.Guid == IServiceRelationMetaMatiereEleve::IID) return base->XiRelationMetaMatiereEleve();
  return nullptr;
}

// The recording double of ADescription offered under its GUID: each call
// writes DOUBLE <interface>.<méthode>(<arguments>), the arguments as the
// services' tests' doubles print them (the server's row numbers, out
// parameters left out); it answers nothing. The deletions (single and
// array) of the doubles that have a table delete their rows.
IPtr<TProxyAutoServiceInvocable> OffreEnregistreur(TEtat& AEtat, const TDescriptionService& ADescription,
                                                   TBaseXi* ABase) {
  TEtat* etat = &AEtat;
  TXiClientServeur_* table = TableSupprimee(ADescription, ABase);
  const TDescriptionService* description = &ADescription;
  AEtat.Enregistreurs.Simuler(ADescription, [etat, table, description](int32_t ASlot, void* const* AArguments) {
    etat->Serveur->Ecrire("DOUBLE " + etat->Enregistreurs.Journal().back());
    if (table != nullptr && DoublesServicesEssai::Methode(*description, ASlot, u"SupprimerTableau"))
      for (const uint32_t numero : DoublesServicesEssai::Tableau(AArguments, 1)) table->Supprimer(numero);
    if (table != nullptr && DoublesServicesEssai::Methode(*description, ASlot, u"Supprimer"))
      table->Supprimer(*static_cast<const uint32_t*>(AArguments[0]));
  });
  IPtr<TProxyAutoServiceInvocable> offre(new TProxyAutoServiceInvocable(ADescription, ABase));
  offre->SetService(ADescription.Guid);
  const IPtr<IInterface> double_ = AEtat.ListeEnregistreurs.Proxy(ADescription.Guid);
  offre->SetImplementation(double_.get());
  offre->SetTypesClient(cMasqueClientsTrvEtVlm);
  return offre;
}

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
  for (const TDescriptionService* description : cDoublesAppeles) {
    if (liste.ProxyRecense(description->Guid)) continue;
    const IPtr<TProxyAutoServiceInvocable> offre = OffreEnregistreur(*FEtat, *description, base);
    liste.SetProxy(description->Guid, static_cast<IProxyServiceInvocable*>(offre.get()));
    FOfferts.push_back(description->Guid);
  }
}

bool TServicesLocauxSimules::ExecuterCommande(const std::vector<std::string>& AArguments, std::string& AReponse) {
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

#include "tools/ServeurPrincipalSimule/ServicesSimules.h"

#include "base/BaseXiVlm.h"
#include "datacore/CommandeArticle.h"
#include "datacore/CommandeReseauComposee.h"
#include "datacore/NetBaseTrans.h"
#include "datacore/OrdreReseau.h"
#include "datacore/SessionDeTravail.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/FormatsSerialisation.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "link/GestionDonneesAnnexesBaseXi.h"
#include "link/InvocationService.h"
#include "link/ProxyServiceInvocable.h"
#include "link/ResultatsServices.h"
#include "link/ServicesBase.h"
#include "platform/DateHeure.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/ServiceTrv_CahierDeTexte.h"
#include "services/interfaces/ServiceTrv_InternetRelationRepasAliment.h"
#include "services/interfaces/ServiceTrv_JourFerie.h"
#include "services/interfaces/ServiceTrv_Option.h"
#include "services/interfaces/ServiceTrv_Orientation.h"
#include "services/interfaces/ServiceTrv_RelationEtablissementLV1.h"
#include "services/interfaces/ServiceTrv_RelationOrientationEtablissement.h"
#include "services/interfaces/ServiceTrv_RelationOrientationNiveau.h"
#include "services/interfaces/ServiceTrv_RelationSpecialiteOption.h"
#include "services/interfaces/ServiceTrv_Specialite.h"
#include "services/interfaces/TypesServices.h"
#include "storage/NetBaseVlm.h"
#include "storage/ServiceTrv_Responsable.h"
#include "tables/reference/TableTrv_InternetRelationRepasAliment.h"
#include "tables/reference/TableTrv_Niveau.h"
#include "tables/reference/TableTrv_Responsable.h"
#include "tables/teaching/TableTrv_CahierDeTexte.h"
#include "tables/teaching/TableTrv_JourFerie.h"
#include "tables/teaching/TableTrv_Nature.h"
#include "tables/teaching/TableTrv_Option.h"
#include "tables/teaching/TableTrv_Orientation.h"
#include "tables/teaching/TableTrv_RelationEtablissementLV1.h"
#include "tables/teaching/TableTrv_RelationOrientationEtablissement.h"
#include "tables/teaching/TableTrv_RelationOrientationNiveau.h"
#include "tables/teaching/TableTrv_RelationSpecialiteOption.h"
#include "tables/teaching/TableTrv_Specialite.h"

namespace {

const TDescriptionMethode cMethodesListesBasesClientes[] = {
    {u"IdentifiantListeBasesClientes", nullptr, 0, &TypeInfo_TGUID},
};

class TStubServiceListesBasesClientes final : public TStubService, public IServiceListesBasesClientes {
 public:
  using TStubService::TStubService;
  void* InterfaceService() override {
    IServiceListesBasesClientes* service = this;
    service->_AddRef();
    return service;
  }
  TGUID IdentifiantListeBasesClientes() override {
    TGUID resultat{};
    void* arguments[] = {&resultat};
    Appeler(0, arguments);
    return resultat;
  }
};

void DispatcherServiceListesBasesClientes(IInterface* AImplementation, int32_t ASlot, void* const* AArguments) {
  IPtr<IServiceListesBasesClientes> service = InterfaceComme<IServiceListesBasesClientes>(AImplementation);
  if (ASlot != 0) LeverIndiceMethodeService(ASlot);
  ArgumentService<TGUID>(AArguments, 0) = service->IdentifiantListeBasesClientes();
}

}  // namespace

const TDescriptionService DescriptionServiceListesBasesClientes{
    u"IServiceListesBasesClientes",
    IServiceListesBasesClientes::IID,
    cMethodesListesBasesClientes,
    1,
    &DispatcherServiceListesBasesClientes,
    [](IAppelService* AAppel, IInterface* AConteneur) -> TStubService* {
      return new TStubServiceListesBasesClientes(AAppel, AConteneur);
    }};

TServiceListesBasesClientes::TServiceListesBasesClientes(TListeProxiesServicesInvocables* AListeBasesClientes)
    : TObjetInterfacable(true), FListe(AListeBasesClientes) {}

bool TServiceListesBasesClientes::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceListesBasesClientes, IServiceListesBasesClientes>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TGUID TServiceListesBasesClientes::IdentifiantListeBasesClientes() { return FListe->IdentifiantReseau(); }

void TServiceListesBasesClientes::Enregistrer(TListeProxiesServicesInvocables* AListe,
                                              TListeProxiesServicesInvocables* AListeBasesClientes) {
  IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(DescriptionServiceListesBasesClientes));
  IPtr<TServiceListesBasesClientes> service(new TServiceListesBasesClientes(AListeBasesClientes));
  proxy->SetImplementation(service->CommeInterface());
  AListe->SetProxy(IServiceListesBasesClientes::IID, static_cast<IProxyServiceInvocable*>(proxy.get()));
}

// ---------------------------------------------------------------- the base

namespace BaseServeurSimule {

namespace {

struct TLigneSimulee {
  uint32_t Ident;
  const char16_t* Texte;
};
const TLigneSimulee cJoursFeries[] = {{1, u"Toussaint"}, {2, u"Noel"}, {3, u"Hiver"}};
const TLigneSimulee cResponsables[] = {{1, u"Martin"}, {2, u"Bernard"}, {3, u"Petit"}};

TDateTime DebutJourFerie(uint32_t AIdent) {
  return AIdent == 1 ? EncodeDate(2025, 10, 18) : AIdent == 2 ? EncodeDate(2025, 12, 20) : EncodeDate(2026, 2, 14);
}

template <class TTable, class TRecord>
std::string Lignes(TTable& ATable, Chaine TRecord::*AChamp) {
  std::string lignes;
  for (uint32_t ident = 1; ident <= ATable.DernierIdent(); ++ident) {
    const uint32_t numero = ATable.GetNumeroDIdent(ident);
    if (numero == 0) continue;
    TRecord record;
    ATable.LireArticle(numero, record);
    lignes += (lignes.empty() ? "" : " ") + std::to_string(ident) + ":" + VersUtf8(record.*AChamp);
  }
  return lignes;
}

}  // namespace

void CreerLignes(TBaseXi& ABase, bool AOrdreInverse) {
  auto& base = static_cast<TBaseXiTrv&>(ABase);
  TXiJourFerie& jours = *base.XiJourFerie();
  TXiResponsable& responsables = *base.XiResponsable();
  for (int32_t rang = 0; rang < 3; ++rang) {
    const int32_t i = AOrdreInverse ? 2 - rang : rang;
    TypeJourFerie jour{};
    jour.Ident = cJoursFeries[i].Ident;
    jour.DateDebut = DebutJourFerie(jour.Ident);
    jour.DateFin = jour.DateDebut + 15;
    jour.Libelle = cJoursFeries[i].Texte;
    jours.CreerArticle(jour);
    TypeResponsable responsable;
    responsables.InitialiserArticle(responsable);
    responsable.Ident = cResponsables[i].Ident;
    responsable.Nom = cResponsables[i].Texte;
    responsables.CreerArticle(responsable);
  }
  // New rows take the idents after these, on both sides.
  if (jours.DernierIdent() < 3) jours.SetDernierIdent(3);
  if (responsables.DernierIdent() < 3) responsables.SetDernierIdent(3);
  // One row of ident 1, with no speciality or option, no establishment, no
  // meal or food, in each table the corrections after loading clean.
  TypeRelationSpecialiteOption specialiteOption{};
  specialiteOption.Ident = 1;
  base.XiRelationSpecialiteOption()->CreerArticle(specialiteOption);
  TypeRelationOrientationEtablissement orientationEtablissement{};
  orientationEtablissement.Ident = 1;
  base.XiRelationOrientationEtablissement()->CreerArticle(orientationEtablissement);
  TypeInternetRelationRepasAliment repasAliment{};
  repasAliment.Ident = 1;
  base.XiInternetRelationRepasAliment()->CreerArticle(repasAliment);
}

void PreparerStockage(TNetBase& ANetBase) {
  ANetBase.SetProduit(PMK_VIRAMEL);
  ANetBase.SetVersionDonnees(Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}), true);
}

std::string LignesJoursFeries(TBaseXi& ABase) {
  return Lignes(*static_cast<TBaseXiTrv&>(ABase).XiJourFerie(), &TypeJourFerie::Libelle);
}

std::string LignesResponsables(TBaseXi& ABase) {
  return Lignes(*static_cast<TBaseXiTrv&>(ABase).XiResponsable(), &TypeResponsable::Nom);
}

}  // namespace BaseServeurSimule

struct TServicesServeurSimule::TEtat {
  std::function<void(const std::string&)> Sortie;
  std::function<void(const Chaine&, const std::vector<uint8_t>&)> Diffuser;
  bool Refus = false;

  void Ecrire(const std::string& ALigne) const {
    if (Sortie) Sortie(ALigne);
  }
};

namespace {

// The server's stored base: the commands of a committed call go to the
// clients rather than to a commands file.
class TNetBaseServeurSimulee final : public TNetBaseVlm {
 public:
  TNetBaseServeurSimulee(TBaseXiVlm* ABaseXi, std::shared_ptr<TServicesServeurSimule::TEtat> AEtat)
      : TNetBaseVlm(0, nullptr, nullptr, nullptr, nullptr, 0, ABaseXi), FEtat(std::move(AEtat)) {}

  void CommitCommandes(std::vector<TCommandeModification*>& ACommandes, bool, bool) override {
    TNotificationsReseau notifications(false);
    std::string ligne = "NOTIFICATION";
    for (TCommandeModification* commande : ACommandes) {
      if (auto* article = dynamic_cast<TCommandeModificationArticle*>(commande))
        ligne += " MA:" + VersUtf8(article->GetArticle()->GetNetXi()->GetNom()) + ":" +
                 std::to_string(article->GetGenre()) + ":" + std::to_string(article->GetIdent());
      notifications.Ajouter(commande);
    }
    ACommandes.clear();
    if (notifications.Nombre() == 0) return;
    const std::vector<uint8_t> octets = FormesOrdre::Ecrire(&notifications, TFSModeRequete::Classe());
    FEtat->Ecrire(ligne);
    if (FEtat->Diffuser) FEtat->Diffuser(notifications.ClassName(), octets);
  }

 private:
  std::shared_ptr<TServicesServeurSimule::TEtat> FEtat;
};

// What the two table services share: the refusal, the article commands of
// the call's transaction, the output line.
class TServiceTableSimule : public TServiceTarvik {
 public:
  TServiceTableSimule(TListeProxiesServicesInvocables* AListe, TBaseXiVlm* ABase, TNetBase* ANetBase,
                      std::shared_ptr<TServicesServeurSimule::TEtat> AEtat, const char* AInterface)
      : TServiceTarvik(AListe, ABase, ANetBase), FEtat(std::move(AEtat)), FInterface(AInterface) {}

 protected:
  TBaseXiTrv& BaseTrv() const { return static_cast<TBaseXiTrv&>(*Base()); }
  void Debut(const std::string& AMethode, const std::string& AValeurs) const {
    if (FEtat->Refus) throw EResultat(IPtr<IResultat>(new TResultatBaseDroitsInsuffisants()));
    FEtat->Ecrire("SERVICE " + std::string(FInterface) + "." + AMethode + (AValeurs.empty() ? "" : " ") + AValeurs);
  }
  // The change of the article ANumero of ATable (for a deletion, before
  // it) as an article command of the call's transaction.
  void Noter(TXiClientServeur_* ATable, uint32_t ANumero, uint8_t AGenre) const {
    TNetXi* netXi = nullptr;
    for (int32_t i = 0; netXi == nullptr && i < NetBase()->NbNetXi(); ++i)
      if (NetBase()->GetNetXi(i)->GetXi() == ATable) netXi = NetBase()->GetNetXi(i);
    if (netXi == nullptr) throw Exception(u"Table sans stockage : " + ATable->ClassName());
    auto* commande = new TCommandeModificationArticle(netXi, AGenre, new TArticleNetXiSerialise(netXi, ANumero));
    auto* base = dynamic_cast<INetBaseTrans*>(NetBase());
    IPtr<ITransactionNetBase> transaction = base->GetTransactionCourante();
    if (transaction) {
      transaction->AjouterCommandes({commande});
    } else {
      std::vector<TCommandeModification*> commandes{commande};
      base->CommitCommandes(commandes, false, false);
    }
  }
  // Each number deleted in turn: the first failure stops everything under
  // OOT_AnnulerSiErreur (the call's transaction undoes the others);
  // otherwise the failures are gathered in an error result, dropped under
  // OOT_ContinuerSiErreurRetourSucces.
  IPtr<IResultat> SupprimerChacun(TOpenArray<uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                  const std::function<void(uint32_t)>& ASupprimer) const {
    IPtr<IResultat> erreurs;
    for (uint32_t numero : ANumeros) {
      try {
        ASupprimer(numero);
      } catch (const Exception& e) {
        if (AOption == OOT_AnnulerSiErreur) throw;
        if (!erreurs) erreurs = NouvelleErreur(Chaine());
        erreurs->AjouterResultat(NouvelleErreur(e.Message()));
      }
    }
    return AOption == OOT_ContinuerSiErreur ? erreurs : nullptr;
  }
  static std::string Idents(TXiClientServeur_* ATable, TOpenArray<uint32_t> ANumeros) {
    std::string texte;
    for (uint32_t numero : ANumeros)
      texte += (texte.empty() ? "" : " ") + std::to_string(ATable->GetIdentDeNumero(numero));
    return texte;
  }

  std::shared_ptr<TServicesServeurSimule::TEtat> FEtat;
  const char* FInterface;
};

class TServiceJourFerieSimule final : public TServiceTableSimule, public IServiceJourFerie {
 public:
  TServiceJourFerieSimule(TListeProxiesServicesInvocables* AListe, TBaseXiVlm* ABase, TNetBase* ANetBase,
                          std::shared_ptr<TServicesServeurSimule::TEtat> AEtat)
      : TServiceTableSimule(AListe, ABase, ANetBase, std::move(AEtat), "IServiceJourFerie") {}

  void EnregistrerProxies() override { EnregistrerProxyAuto(DescriptionServiceJourFerie, 8 | 16, Base()); }

  void Creer(TDateTime ADateDebut, TDateTime ADateFin, bool, uint32_t& ANumeroCree) override {
    Debut("Creer", "");
    // The table gives the new row its ident.
    TypeJourFerie jour{};
    jour.DateDebut = ADateDebut;
    jour.DateFin = ADateFin;
    ANumeroCree = Jours().Creer(jour);
    if (ANumeroCree == 0) LeverResultatArticleParDefaut(&Jours());
    Noter(&Jours(), ANumeroCree, GMA_Creation);
  }
  void ModifierLibelle(uint32_t ANumeroJourFerie, const Chaine& ALibelle) override {
    Debut("ModifierLibelle", Idents(&Jours(), {ANumeroJourFerie}));
    VerifierArticleModifiable(&Jours(), ANumeroJourFerie);
    TypeJourFerie jour;
    Jours().LireArticle(ANumeroJourFerie, jour);
    jour.Libelle = ALibelle;
    if (!Jours().Modifier(ANumeroJourFerie, jour)) LeverResultatArticleParDefaut(&Jours());
    Noter(&Jours(), ANumeroJourFerie, GMA_Modification);
  }
  void Supprimer(uint32_t ANumeroJourFerie) override {
    Debut("Supprimer", Idents(&Jours(), {ANumeroJourFerie}));
    SupprimerUn(ANumeroJourFerie);
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauJoursFeries,
                                   TypeOptionOperationTableau AOption) override {
    Debut("SupprimerTableau", Idents(&Jours(), ATableauJoursFeries));
    return SupprimerChacun(ATableauJoursFeries, AOption, [this](uint32_t ANumero) { SupprimerUn(ANumero); });
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceJourFerieSimule, IServiceJourFerie>(this, AIID, AObj) ||
           TServiceTableSimule::ChercherInterface(AIID, AObj);
  }

 private:
  TXiJourFerie& Jours() const { return *BaseTrv().XiJourFerie(); }
  void SupprimerUn(uint32_t ANumero) {
    VerifierArticleSupprimable(&Jours(), ANumero);
    Noter(&Jours(), ANumero, GMA_Suppression);
    if (!Jours().Supprimer(ANumero)) LeverResultatArticleParDefaut(&Jours());
  }
};

class TServiceResponsableSimule final : public TServiceTableSimule, public IServiceResponsable {
 public:
  TServiceResponsableSimule(TListeProxiesServicesInvocables* AListe, TBaseXiVlm* ABase, TNetBase* ANetBase,
                            std::shared_ptr<TServicesServeurSimule::TEtat> AEtat)
      : TServiceTableSimule(AListe, ABase, ANetBase, std::move(AEtat), "IServiceResponsable") {}

  void EnregistrerProxies() override { EnregistrerProxyAuto(DescriptionServiceResponsable, 8 | 16, Base()); }

  // Not offered by this server.
  void CreerAvecInfosComplet(const Chaine&, const Chaine&, uint32_t, uint32_t, uint32_t, uint32_t, bool, bool, uint32_t,
                             uint32_t, uint32_t, TypeCoordonnees&, TypeAuthentifiant&, TypeAuthentifiant&,
                             uint32_t&) override {
    LeverErreurAbstraite();
  }
  void ModifierDestinataireInfosGenerales(uint32_t, bool) override { LeverErreurAbstraite(); }

  void Supprimer(uint32_t ANumeroResponsable) override {
    Debut("Supprimer", Idents(&Responsables(), {ANumeroResponsable}));
    SupprimerUn(ANumeroResponsable);
  }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauResponsables,
                                   TypeOptionOperationTableau AOption) override {
    Debut("SupprimerTableau", Idents(&Responsables(), ATableauResponsables));
    return SupprimerChacun(ATableauResponsables, AOption, [this](uint32_t ANumero) { SupprimerUn(ANumero); });
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceResponsableSimule, IServiceResponsable>(this, AIID, AObj) ||
           TServiceTableSimule::ChercherInterface(AIID, AObj);
  }

 private:
  TXiResponsable& Responsables() const { return *BaseTrv().XiResponsable(); }
  void SupprimerUn(uint32_t ANumero) {
    VerifierArticleSupprimable(&Responsables(), ANumero);
    Noter(&Responsables(), ANumero, GMA_Suppression);
    if (!Responsables().Supprimer(ANumero)) LeverResultatArticleParDefaut(&Responsables());
  }
};

// ---- The services of the default orientations and of the corrections after
// loading: creations of orientations, specialities, options and their
// links, and deletions of relation and lesson-book rows.

class TServiceLigneSimule : public TServiceTableSimule {
 public:
  using TServiceTableSimule::TServiceTableSimule;

 protected:
  template <class T>
  uint32_t CreerLigne(TXiClientServeur<T>& ATable, T& ARecord) const {
    // The table gives the new row its ident.
    const uint32_t numero = ATable.Creer(ARecord);
    if (numero == 0) LeverResultatArticleParDefaut(&ATable);
    Noter(&ATable, numero, GMA_Creation);
    return numero;
  }
  void SupprimerLigne(TXiClientServeur_& ATable, uint32_t ANumero) const {
    VerifierArticleSupprimable(&ATable, ANumero);
    Noter(&ATable, ANumero, GMA_Suppression);
    if (!ATable.Supprimer(ANumero)) LeverResultatArticleParDefaut(&ATable);
  }
};

class TServiceOrientationSimule final : public TServiceLigneSimule, public IServiceOrientation {
 public:
  TServiceOrientationSimule(TListeProxiesServicesInvocables* AListe, TBaseXiVlm* ABase, TNetBase* ANetBase,
                            std::shared_ptr<TServicesServeurSimule::TEtat> AEtat)
      : TServiceLigneSimule(AListe, ABase, ANetBase, std::move(AEtat), "IServiceOrientation") {}
  void EnregistrerProxies() override { EnregistrerProxyAuto(DescriptionServiceOrientation, 8 | 16, Base()); }
  void Creer(const Chaine& ALibelle, TypeCycle ACycle, uint32_t& ANumeroCree) override {
    Debut("Creer", VersUtf8(ALibelle));
    TypeOrientation orientation{};
    orientation.Libelle = ALibelle;
    orientation.Cycle = ACycle;
    ANumeroCree = CreerLigne(*BaseTrv().XiOrientation(), orientation);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceOrientationSimule, IServiceOrientation>(this, AIID, AObj) ||
           TServiceTableSimule::ChercherInterface(AIID, AObj);
  }
};

class TServiceSpecialiteSimule final : public TServiceLigneSimule, public IServiceSpecialite {
 public:
  TServiceSpecialiteSimule(TListeProxiesServicesInvocables* AListe, TBaseXiVlm* ABase, TNetBase* ANetBase,
                           std::shared_ptr<TServicesServeurSimule::TEtat> AEtat)
      : TServiceLigneSimule(AListe, ABase, ANetBase, std::move(AEtat), "IServiceSpecialite") {}
  void EnregistrerProxies() override { EnregistrerProxyAuto(DescriptionServiceSpecialite, 8 | 16, Base()); }
  void Creer(const Chaine& ALibelle, uint32_t ANumeroOrientation, uint32_t& ANumeroCree) override {
    Debut("Creer", VersUtf8(ALibelle) + " " + Idents(BaseTrv().XiOrientation(), {ANumeroOrientation}));
    TypeSpecialite specialite{};
    specialite.Libelle = ALibelle;
    specialite.NumeroOrientation = ANumeroOrientation;
    ANumeroCree = CreerLigne(*BaseTrv().XiSpecialite(), specialite);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceSpecialiteSimule, IServiceSpecialite>(this, AIID, AObj) ||
           TServiceTableSimule::ChercherInterface(AIID, AObj);
  }
};

class TServiceOptionSimule final : public TServiceLigneSimule, public IServiceOption {
 public:
  TServiceOptionSimule(TListeProxiesServicesInvocables* AListe, TBaseXiVlm* ABase, TNetBase* ANetBase,
                       std::shared_ptr<TServicesServeurSimule::TEtat> AEtat)
      : TServiceLigneSimule(AListe, ABase, ANetBase, std::move(AEtat), "IServiceOption") {}
  void EnregistrerProxies() override { EnregistrerProxyAuto(DescriptionServiceOption, 8 | 16, Base()); }
  void Creer(const Chaine& AOpt1, const Chaine& AOpt2, const Chaine& AOpt3, uint32_t& ANumeroCree) override {
    Debut("Creer", VersUtf8(AOpt1) + "/" + VersUtf8(AOpt2) + "/" + VersUtf8(AOpt3));
    TypeOption option{};
    option.Option1 = AOpt1;
    option.Option2 = AOpt2;
    option.Option3 = AOpt3;
    ANumeroCree = CreerLigne(*BaseTrv().XiOption(), option);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceOptionSimule, IServiceOption>(this, AIID, AObj) ||
           TServiceTableSimule::ChercherInterface(AIID, AObj);
  }
};

class TServiceRelationOrientationNiveauSimule final : public TServiceLigneSimule,
                                                      public IServiceRelationOrientationNiveau {
 public:
  TServiceRelationOrientationNiveauSimule(TListeProxiesServicesInvocables* AListe, TBaseXiVlm* ABase,
                                          TNetBase* ANetBase, std::shared_ptr<TServicesServeurSimule::TEtat> AEtat)
      : TServiceLigneSimule(AListe, ABase, ANetBase, std::move(AEtat), "IServiceRelationOrientationNiveau") {}
  void EnregistrerProxies() override {
    EnregistrerProxyAuto(DescriptionServiceRelationOrientationNiveau, 8 | 16, Base());
  }
  void Creer(uint32_t ANumeroOrientation, uint32_t ANumeroNiveau, uint32_t ANumeroNature,
             uint32_t& ANumeroCree) override {
    Debut("Creer", Idents(BaseTrv().XiOrientation(), {ANumeroOrientation}) + " " +
                       Idents(BaseTrv().XiNiveau(), {ANumeroNiveau}) + " " +
                       Idents(BaseTrv().XiNature(), {ANumeroNature}));
    TypeRelationOrientationNiveau relation{};
    relation.NumeroOrientation = ANumeroOrientation;
    relation.NumeroNiveau = ANumeroNiveau;
    relation.NumeroNature = ANumeroNature;
    ANumeroCree = CreerLigne(*BaseTrv().XiRelationOrientationNiveau(), relation);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationOrientationNiveauSimule, IServiceRelationOrientationNiveau>(this, AIID,
                                                                                                          AObj) ||
           TServiceTableSimule::ChercherInterface(AIID, AObj);
  }
};

class TServiceRelationSpecialiteOptionSimule final : public TServiceLigneSimule,
                                                     public IServiceRelationSpecialiteOption {
 public:
  TServiceRelationSpecialiteOptionSimule(TListeProxiesServicesInvocables* AListe, TBaseXiVlm* ABase, TNetBase* ANetBase,
                                         std::shared_ptr<TServicesServeurSimule::TEtat> AEtat)
      : TServiceLigneSimule(AListe, ABase, ANetBase, std::move(AEtat), "IServiceRelationSpecialiteOption") {}
  void EnregistrerProxies() override {
    EnregistrerProxyAuto(DescriptionServiceRelationSpecialiteOption, 8 | 16, Base());
  }
  void Creer(uint32_t ANumeroOption, uint32_t ANumeroSpecialite, uint32_t& ANumeroCree) override {
    Debut("Creer",
          Idents(BaseTrv().XiOption(), {ANumeroOption}) + " " + Idents(BaseTrv().XiSpecialite(), {ANumeroSpecialite}));
    TypeRelationSpecialiteOption relation{};
    relation.NumeroOption = ANumeroOption;
    relation.NumeroSpecialite = ANumeroSpecialite;
    ANumeroCree = CreerLigne(*BaseTrv().XiRelationSpecialiteOption(), relation);
  }
  void Supprimer(uint32_t ANumero) override {
    Debut("Supprimer", Idents(BaseTrv().XiRelationSpecialiteOption(), {ANumero}));
    SupprimerLigne(*BaseTrv().XiRelationSpecialiteOption(), ANumero);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceRelationSpecialiteOptionSimule, IServiceRelationSpecialiteOption>(this, AIID,
                                                                                                        AObj) ||
           TServiceTableSimule::ChercherInterface(AIID, AObj);
  }
};

// A service whose only method is the deletion of one row of its table.
template <class I, const TDescriptionService& ADescription, class TTable, TTable* (TBaseXiTrv::*ATable)() const>
class TServiceSuppressionSimule final : public TServiceLigneSimule, public I {
 public:
  TServiceSuppressionSimule(TListeProxiesServicesInvocables* AListe, TBaseXiVlm* ABase, TNetBase* ANetBase,
                            std::shared_ptr<TServicesServeurSimule::TEtat> AEtat, const char* AInterface)
      : TServiceLigneSimule(AListe, ABase, ANetBase, std::move(AEtat), AInterface) {}
  void EnregistrerProxies() override { EnregistrerProxyAuto(ADescription, 8 | 16, Base()); }
  void Supprimer(uint32_t ANumero) override {
    Debut("Supprimer", Idents((BaseTrv().*ATable)(), {ANumero}));
    SupprimerLigne(*(BaseTrv().*ATable)(), ANumero);
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceSuppressionSimule, I>(this, AIID, AObj) ||
           TServiceTableSimule::ChercherInterface(AIID, AObj);
  }
};

using TServiceRelationEtablissementLV1Simule =
    TServiceSuppressionSimule<IServiceRelationEtablissementLV1, DescriptionServiceRelationEtablissementLV1,
                              TXiRelationEtablissementLV1, &TBaseXiTrv::XiRelationEtablissementLV1>;
using TServiceRelationOrientationEtablissementSimule =
    TServiceSuppressionSimule<IServiceRelationOrientationEtablissement,
                              DescriptionServiceRelationOrientationEtablissement, TXiRelationOrientationEtablissement,
                              &TBaseXiTrv::XiRelationOrientationEtablissement>;
using TServiceInternetRelationRepasAlimentSimule =
    TServiceSuppressionSimule<IServiceInternetRelationRepasAliment, DescriptionServiceInternetRelationRepasAliment,
                              TXiInternetRelationRepasAliment, &TBaseXiTrv::XiInternetRelationRepasAliment>;

class TServiceCahierDeTexteSimule final : public TServiceLigneSimule, public IServiceCahierDeTexte {
 public:
  TServiceCahierDeTexteSimule(TListeProxiesServicesInvocables* AListe, TBaseXiVlm* ABase, TNetBase* ANetBase,
                              std::shared_ptr<TServicesServeurSimule::TEtat> AEtat)
      : TServiceLigneSimule(AListe, ABase, ANetBase, std::move(AEtat), "IServiceCahierDeTexte") {}
  void EnregistrerProxies() override { EnregistrerProxyAuto(DescriptionServiceCahierDeTexte, 8 | 16, Base()); }
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableau, TypeOptionOperationTableau AOption,
                                   bool ASuppressionFichierExterne) override {
    Debut("SupprimerTableau", Idents(BaseTrv().XiCahierDeTexte(), ATableau) +
                                  (ASuppressionFichierExterne ? " fichiers" : " sans-fichiers"));
    return SupprimerChacun(ATableau, AOption,
                           [this](uint32_t ANumero) { SupprimerLigne(*BaseTrv().XiCahierDeTexte(), ANumero); });
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceCahierDeTexteSimule, IServiceCahierDeTexte>(this, AIID, AObj) ||
           TServiceTableSimule::ChercherInterface(AIID, AObj);
  }
};

}  // namespace

TServicesServeurSimule::TServicesServeurSimule(
    TListeProxiesServicesInvocables* AListePropre, std::function<void(const std::string&)> ASortie,
    std::function<void(const Chaine&, const std::vector<uint8_t>&)> ADiffuser)
    : FEtat(std::make_shared<TEtat>()) {
  FEtat->Sortie = std::move(ASortie);
  FEtat->Diffuser = std::move(ADiffuser);
  FBaseXi.reset(TBaseXi::Creer<TBaseXiVlm>(0));
  FBaseXi->InitialiserParametres();
  FNetBase = std::make_unique<TNetBaseServeurSimulee>(FBaseXi.get(), FEtat);
  BaseServeurSimule::PreparerStockage(*FNetBase);
  BaseServeurSimule::CreerLignes(*FBaseXi, true);
  FContexte = IPtr<IInterface>(static_cast<IContexteSerialisation*>(new TContexteSerialisationNetBase(FNetBase.get())));

  FListeBasesClientes = std::make_unique<TListeProxiesServicesInvocables>(cGuidListeBasesClientesSimulee);
  FListeBasesClientes->SetGestionDonneesAnnexes(new TGestionDonneesAnnexesBaseXi(FBaseXi.get()));
  OffrirListes(AListePropre);
  TServiceGestionProxies::Enregistrer(FListeBasesClientes.get());
  CreerService<TServiceJourFerieSimule>(FListeBasesClientes.get(), FBaseXi.get(), FNetBase.get(), FEtat);
  CreerService<TServiceResponsableSimule>(FListeBasesClientes.get(), FBaseXi.get(), FNetBase.get(), FEtat);
  CreerService<TServiceOrientationSimule>(FListeBasesClientes.get(), FBaseXi.get(), FNetBase.get(), FEtat);
  CreerService<TServiceSpecialiteSimule>(FListeBasesClientes.get(), FBaseXi.get(), FNetBase.get(), FEtat);
  CreerService<TServiceOptionSimule>(FListeBasesClientes.get(), FBaseXi.get(), FNetBase.get(), FEtat);
  CreerService<TServiceRelationOrientationNiveauSimule>(FListeBasesClientes.get(), FBaseXi.get(), FNetBase.get(),
                                                        FEtat);
  CreerService<TServiceRelationSpecialiteOptionSimule>(FListeBasesClientes.get(), FBaseXi.get(), FNetBase.get(), FEtat);
  CreerService<TServiceRelationEtablissementLV1Simule>(FListeBasesClientes.get(), FBaseXi.get(), FNetBase.get(), FEtat,
                                                       "IServiceRelationEtablissementLV1");
  CreerService<TServiceRelationOrientationEtablissementSimule>(FListeBasesClientes.get(), FBaseXi.get(), FNetBase.get(),
                                                               FEtat, "IServiceRelationOrientationEtablissement");
  CreerService<TServiceInternetRelationRepasAlimentSimule>(FListeBasesClientes.get(), FBaseXi.get(), FNetBase.get(),
                                                           FEtat, "IServiceInternetRelationRepasAliment");
  CreerService<TServiceCahierDeTexteSimule>(FListeBasesClientes.get(), FBaseXi.get(), FNetBase.get(), FEtat);
}

void TServicesServeurSimule::OffrirListes(TListeProxiesServicesInvocables* AListePropre) {
  TServiceGestionProxies::Enregistrer(AListePropre);
  TServiceListesBasesClientes::Enregistrer(AListePropre, FListeBasesClientes.get());
}

TServicesServeurSimule::~TServicesServeurSimule() {
  // The services hold the base: they go first, then the stored base, then
  // its base object.
  FListeBasesClientes->Vider();
  FListeBasesClientes.reset();
  FContexte.reset();
  FNetBase.reset();
  FBaseXi.reset();
}

void TServicesServeurSimule::SetRefus(bool ARefus) { FEtat->Refus = ARefus; }

bool TServicesServeurSimule::ExecuterCommande(const std::vector<std::string>& AArguments, std::string& AReponse) {
  const std::string& commande = AArguments[0];
  if (commande == "refuser") {
    if (AArguments.size() != 2 || (AArguments[1] != "0" && AArguments[1] != "1")) {
      AReponse = "ERREUR refuser <1|0>";
      return true;
    }
    SetRefus(AArguments[1] == "1");
    AReponse = "OK";
    return true;
  }
  if (commande == "lignes") {
    if (AArguments.size() == 2 && AArguments[1] == "JOURFERIE") {
      FEtat->Ecrire("LIGNES JOURFERIE " + BaseServeurSimule::LignesJoursFeries(*FBaseXi));
    } else if (AArguments.size() == 2 && AArguments[1] == "RESPONSABLE") {
      FEtat->Ecrire("LIGNES RESPONSABLE " + BaseServeurSimule::LignesResponsables(*FBaseXi));
    } else {
      AReponse = "ERREUR lignes <JOURFERIE|RESPONSABLE>";
      return true;
    }
    AReponse = "OK";
    return true;
  }
  return false;
}

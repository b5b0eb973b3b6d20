#include "tables/forecast/TableTrv_RelationOrientationEtablissement.h"
#include "tables/forecast/TableTrv_RelationSpecialiteOption.h"
#include "tools/ServeurPrincipalSimule/ServicesSimules.h"
#include "tools/ServeurPrincipalSimule/ServicesTablesSimules.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tools/ServeurPrincipalSimule/CorrectionsSimulees.h"

#include <algorithm>

#include "base/BaseXiVlm.h"
#include "datacore/CommandeArticle.h"
#include "datacore/CommandeReseauComposee.h"
#include "datacore/NetBaseTrans.h"
#include "datacore/NetParametresBase.h"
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
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/TypesServices.h"
#include "storage/bases/NetBaseVlm.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_InternetRelationRepasAliment.h"
#include "tables/communication/TableTrv_InternetRepas.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/communication/TableTrv_StatsPageInternet.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/school-life/TableTrv_Retard.h"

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

// ------------------------------------------------ the announcement of the list

namespace {

// The proxies service of the list for client bases: the link's, less the
// interfaces withheld from the announcement ("taire"), which the list goes
// on serving.
class TServiceGestionProxiesSimule : public TObjetInterfacable, public IServiceGestionProxies {
 public:
  TServiceGestionProxiesSimule(TListeProxiesServicesInvocables* AListe, std::shared_ptr<const std::vector<TGUID>> ATus)
      : TObjetInterfacable(true), FListe(AListe), FTus(std::move(ATus)) {}

  void RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies,
                        IPtr<IGestionDonneesAnnexes>& AGestion) override {
    ATableauProxies.clear();
    for (const IPtr<IProxyServiceInvocable>& proxy : FListe->TableauProxies(static_cast<int32_t>(ATypeDeClient))) {
      TGUID guid{};
      proxy->GetService(guid);
      if (std::find(FTus->begin(), FTus->end(), guid) == FTus->end()) ATableauProxies.push_back(proxy);
    }
    AGestion = FListe->GestionDonneesAnnexes();
  }

  static void Enregistrer(TListeProxiesServicesInvocables* AListe, std::shared_ptr<const std::vector<TGUID>> ATus) {
    IPtr<TProxyAutoServiceInvocable> proxy(new TProxyAutoServiceInvocable(DescriptionServiceGestionProxies));
    IPtr<TServiceGestionProxiesSimule> service(new TServiceGestionProxiesSimule(AListe, std::move(ATus)));
    proxy->SetImplementation(service->CommeInterface());
    AListe->SetProxy(IServiceGestionProxies::IID, static_cast<IProxyServiceInvocable*>(proxy.get()));
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceGestionProxiesSimule, IServiceGestionProxies>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TListeProxiesServicesInvocables* FListe;
  std::shared_ptr<const std::vector<TGUID>> FTus;
};

}  // namespace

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
  // Two rows of idents 1 and 2 in a few tables that a new-year cleaning
  // empties, in the same order as the rows above.
  for (int32_t rang = 0; rang < 2; ++rang) {
    const uint32_t ident = AOrdreInverse ? 2 - rang : rang + 1;
    TypeRetard retard{};
    retard.Ident = ident;
    retard.Place = ident;
    base.XiRetard()->CreerArticle(retard);
    TypeStatsPageInternet stats{};
    stats.Ident = ident;
    stats.Date = EncodeDate(2025, 9, 1) + ident;
    base.XiStatsPageInternet()->CreerArticle(stats);
    TypeCommunication communication{};
    communication.Ident = ident;
    communication.Date = EncodeDate(2025, 9, 1) + ident;
    base.XiCommunication()->CreerArticle(communication);
    TypeInternetRepas repas{};
    repas.Ident = ident;
    repas.Date = EncodeDate(2025, 9, 1) + ident;
    repas.Nom = u"Repas " + IntToStr(ident);
    base.XiInternetRepas()->CreerArticle(repas);
  }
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
  // New rows of these tables take the idents after these too.
  for (TXiClientServeur_* table : std::initializer_list<TXiClientServeur_*>{
           base.XiRetard(), base.XiStatsPageInternet(), base.XiCommunication(), base.XiInternetRepas(),
           base.XiRelationSpecialiteOption(), base.XiRelationOrientationEtablissement(),
           base.XiInternetRelationRepasAliment()})
    if (table->DernierIdent() < 2) table->SetDernierIdent(2);
}

std::string Idents(TNetBase& ANetBase, const Chaine& ANomTable, bool& ATrouvee) {
  TNetXi* netXi = ANetBase.GetNetXiParNom(ANomTable);
  ATrouvee = netXi != nullptr && netXi->GetXi() != nullptr;
  if (!ATrouvee) return std::string();
  TDynArray<uint32_t> numeros;
  netXi->GetXi()->GetNumerosArticles(numeros);
  std::vector<uint32_t> idents;
  for (uint32_t numero : numeros) idents.push_back(netXi->GetXi()->GetIdentDeNumero(numero));
  std::sort(idents.begin(), idents.end());
  std::string texte;
  for (uint32_t ident : idents) texte += (texte.empty() ? "" : " ") + std::to_string(ident);
  return texte;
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

namespace {

// A plain row of the ident given, the table's last ident moved past it.
template <class TTable, class TRecord>
uint32_t LigneDIdent(TTable& ATable, TRecord& ARecord, uint32_t AIdent) {
  ARecord.Ident = AIdent;
  const uint32_t numero = ATable.CreerArticle(ARecord);
  if (ATable.DernierIdent() < AIdent) ATable.SetDernierIdent(AIdent);
  return numero;
}

// The ident of a row of the genre's table ("h<ident>" for a row of the
// archived table), "0" for none.
std::string IdentReference(TXiClientServeur_* ATable, TXiClientServeur_* ATableHistorique, uint8_t AGenre,
                           uint32_t ANumero) {
  if (ANumero == 0) return "0";
  TXiClientServeur_* table = AGenre == 0 ? ATable : ATableHistorique;
  const uint32_t ident = table != nullptr ? table->GetIdentDeNumero(ANumero) : 0;
  return (AGenre == 0 ? "" : "h") + std::to_string(ident);
}

}  // namespace

void CreerLignesHistorique(TBaseXi& ABase) {
  auto& base = static_cast<TBaseXiTrv&>(ABase);
  TypeNiveau sixieme{};
  sixieme.Libelle = u"Sixième";
  const uint32_t niveau6 = LigneDIdent(*base.XiNiveau(), sixieme, 1001);
  TypeNiveau cinquieme{};
  cinquieme.Libelle = u"Cinquième";
  const uint32_t niveau5 = LigneDIdent(*base.XiNiveau(), cinquieme, 1002);
  const struct {
    uint32_t Ident;
    const char16_t* Nom;
    uint32_t Niveau;
  } classes[] = {{1001, u"6A", niveau6}, {1002, u"6B", niveau6}, {1003, u"5A", niveau5}};
  for (const auto& c : classes) {
    TypeClasse classe{};
    classe.Nom = c.Nom;
    classe.NumeroNiveau = c.Niveau;
    LigneDIdent(*base.XiClasse(), classe, c.Ident);
  }
  const struct {
    uint32_t Ident;
    const char16_t* Nom;
  } professeurs[] = {{1001, u"Durand"}, {1002, u"Martin"}}, eleves[] = {{1001, u"Alice"}, {1002, u"Bruno"}};
  for (const auto& p : professeurs) {
    TypeProfesseur professeur{};
    professeur.Nom = p.Nom;
    LigneDIdent(*base.XiProfesseur(), professeur, p.Ident);
  }
  for (const auto& e : eleves) {
    TypeEleve eleve{};
    eleve.Nom = e.Nom;
    LigneDIdent(*base.XiEleve(), eleve, e.Ident);
  }
  TypeMetaMatiere mathematiques{};
  mathematiques.Libelle = u"Mathématiques";
  const uint32_t metaMaths = LigneDIdent(*base.XiMetaMatiere(), mathematiques, 1001);
  TypeMetaMatiere lettres{};
  lettres.Libelle = u"Lettres";
  const uint32_t metaLettres = LigneDIdent(*base.XiMetaMatiere(), lettres, 1002);
  const struct {
    uint32_t Ident;
    const char16_t* Libelle;
    uint32_t Meta;
  } matieres[] = {{1001, u"Algèbre", metaMaths}, {1002, u"Géométrie", metaMaths}, {1003, u"Français", metaLettres}};
  for (const auto& m : matieres) {
    TypeMatiere matiere{};
    matiere.Code = m.Libelle;
    matiere.Libelle = m.Libelle;
    matiere.NumeroMetaMatiere = m.Meta;
    LigneDIdent(*base.XiMatiere(), matiere, m.Ident);
  }
}

std::string LignesHistoriques(TBaseXi& ABase) {
  auto& base = static_cast<TBaseXiTrv&>(ABase);
  TXiHistorique& historiques = *base.XiHistorique();
  std::string lignes;
  for (uint32_t ident = 1; ident <= historiques.DernierIdent(); ++ident) {
    const uint32_t numero = historiques.GetNumeroDIdent(ident);
    if (numero == 0) continue;
    TypeHistorique h;
    historiques.LireArticle(numero, h);
    lignes += (lignes.empty() ? "" : " ") + std::to_string(h.Ident) + (h.EstPere ? "*" : "") + ">" +
              std::to_string(h.IdentHistoriquePere) + ":" + std::to_string(h.Annee) + ":" +
              IdentReference(base.XiEleve(), base.XiEleveHistorique(), h.GenreEleveHistorique, h.NumeroEleve) + "," +
              IdentReference(base.XiMetaMatiere(), nullptr, 0, h.NumeroMetaMatiere) + "," +
              IdentReference(base.XiMatiere(), nullptr, 0, h.NumeroMatiere) + "," +
              IdentReference(base.XiProfesseur(), base.XiProfesseurHistorique(), h.GenreProfesseurHistorique,
                             h.NumeroProfesseur) +
              "," +
              IdentReference(base.XiClasse(), base.XiClasseHistorique(), h.GenreClasseHistorique, h.NumeroClasse) +
              "," + IdentReference(base.XiNiveau(), nullptr, 0, h.NumeroNiveau) + ":" + std::to_string(h.Occurrence) +
              ":" + std::to_string(h.MoyenneEleve) + "/" + std::to_string(h.MoyenneClasse);
  }
  return lignes;
}

}  // namespace BaseServeurSimule

void TServicesServeurSimule::TEtat::EnvoyerCommandes(std::vector<TCommandeModification*>& ACommandes) const {
  TNotificationsReseau notifications(false);
  std::string ligne = "NOTIFICATION";
  for (TCommandeModification* commande : ACommandes) {
    if (auto* article = dynamic_cast<TCommandeModificationArticle*>(commande))
      ligne += " MA:" + VersUtf8(article->GetArticle()->GetNetXi()->GetNom()) + ":" +
               std::to_string(article->GetGenre()) + ":" + std::to_string(article->GetIdent());
    else if (auto* parametre = dynamic_cast<TCommandeModificationParametreBase*>(commande))
      ligne += " MP:" + VersUtf8(parametre->GetNomParametres()) + ":" + std::to_string(parametre->GetOperation());
    notifications.Ajouter(commande);
  }
  ACommandes.clear();
  if (notifications.Nombre() == 0) return;
  const std::vector<uint8_t> octets = FormesOrdre::Ecrire(&notifications, TFSModeRequete::Classe());
  Ecrire(ligne);
  if (Diffuser) Diffuser(notifications.ClassName(), octets);
}

namespace {

// The server's stored base: the commands of a committed call go to the
// clients rather than to a commands file.
class TNetBaseServeurSimulee final : public TNetBaseVlm {
 public:
  TNetBaseServeurSimulee(TBaseXiVlm* ABaseXi, std::shared_ptr<TServicesServeurSimule::TEtat> AEtat)
      : TNetBaseVlm(0, nullptr, nullptr, nullptr, nullptr, 0, ABaseXi), FEtat(std::move(AEtat)) {}

  void CommitCommandes(std::vector<TCommandeModification*>& ACommandes, bool, bool) override {
    FEtat->EnvoyerCommandes(ACommandes);
  }

 private:
  std::shared_ptr<TServicesServeurSimule::TEtat> FEtat;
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
  TServiceGestionProxiesSimule::Enregistrer(FListeBasesClientes.get(), FTus);
  BaseServeurSimule::CreerLignesHistorique(*FBaseXi);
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
  if (CorrectionsSimulees::ExecuterCommande(AArguments, AReponse, *FBaseXi)) return true;
  if (commande == "refuser") {
    if (AArguments.size() != 2 || (AArguments[1] != "0" && AArguments[1] != "1")) {
      AReponse = "ERREUR refuser <1|0>";
      return true;
    }
    SetRefus(AArguments[1] == "1");
    AReponse = "OK";
    return true;
  }
  if (commande == "taire") {
    if (AArguments.size() != 2) {
      AReponse = "ERREUR taire <interface>";
      return true;
    }
    const TDescriptionService* description = nullptr;
    for (int32_t i = 0; i < NombreDescriptionsServices() && description == nullptr; ++i)
      if (VersUtf8(DescriptionServiceNumero(i).Nom) == AArguments[1]) description = &DescriptionServiceNumero(i);
    if (description == nullptr) {
      AReponse = "ERREUR interface inconnue " + AArguments[1];
      return true;
    }
    if (std::find(FTus->begin(), FTus->end(), description->Guid) == FTus->end()) FTus->push_back(description->Guid);
    AReponse = "OK";
    return true;
  }
  if (commande == "idents") {
    bool trouvee = false;
    const std::string idents =
        AArguments.size() == 2 ? BaseServeurSimule::Idents(FEtat->NetBase != nullptr ? *FEtat->NetBase : *FNetBase, DepuisUtf8(AArguments[1]), trouvee) : "";
    if (!trouvee) {
      AReponse = "ERREUR idents <table>";
      return true;
    }
    FEtat->Ecrire("IDENTS " + AArguments[1] + (idents.empty() ? "" : " ") + idents);
    AReponse = "OK";
    return true;
  }
  if (commande == "lignes") {
    if (AArguments.size() == 2 && AArguments[1] == "JOURFERIE") {
      FEtat->Ecrire("LIGNES JOURFERIE " + BaseServeurSimule::LignesJoursFeries(*FBaseXi));
    } else if (AArguments.size() == 2 && AArguments[1] == "RESPONSABLE") {
      FEtat->Ecrire("LIGNES RESPONSABLE " + BaseServeurSimule::LignesResponsables(*FBaseXi));
    } else if (AArguments.size() == 2 && AArguments[1] == "HISTORIQUE") {
      FEtat->Ecrire("LIGNES HISTORIQUE " + BaseServeurSimule::LignesHistoriques(*FBaseXi));
    } else {
      AReponse = "ERREUR lignes <JOURFERIE|RESPONSABLE|HISTORIQUE>";
      return true;
    }
    AReponse = "OK";
    return true;
  }
  return false;
}

void TServicesServeurSimule::ServirBase(TBaseXiVlm* ABaseXi, TNetBase* ANetBase) {
  FEtat->Base = ABaseXi;
  FEtat->NetBase = ANetBase;
  // Each call runs inside a transaction of that base now, and the rows the
  // calls name travel by the idents of that base.
  FListeBasesClientes->SetGestionDonneesAnnexes(new TGestionDonneesAnnexesBaseXi(ABaseXi));
  FContexte = IPtr<IInterface>(static_cast<IContexteSerialisation*>(new TContexteSerialisationNetBase(ANetBase)));
  // Their proxies translate the rows with that base's tables.
  const std::vector<TServiceTableSimule*> services = FEtat->Services;
  for (TServiceTableSimule* service : services) service->EnregistrerProxies();
}

// The ENT's answer to the export of identifiers, as its service reads it
// (services/communication/ImplServiceTrv_GestionExportDonneesVersENT.h):
// any bytes raise nothing and change the base only through the people
// services' CAS-login operations, here stand-ins that keep each call. A
// call for someone who is not a person of that kind, a login that is not
// the 136 hexadecimal characters of a scrambled login of at most 32
// characters, or any call for an answer above the bound is a finding. The
// base is the school base of the targets that read one, given a person of
// each kind with an ENT identifier; the input is the answer's bytes.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/LoginCrypte.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Conversions.h"
#include "platform/Guid.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "queries/Requetes_AuthentifiantInspecteur.h"
#include "queries/Requetes_AuthentifiantMaitreDeStage.h"
#include "queries/Requetes_AuthentifiantPersonnel.h"
#include "queries/Requetes_AuthentifiantProfesseur.h"
#include "queries/Requetes_AuthentifiantResponsable.h"
#include "services/communication/ImplServiceTrv_GestionExportDonneesVersENT.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_GestionExportDonneesVersENT.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tools/fuzz/BaseScolaireFuzz.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzReponseENT {

// The calls of the run, as (service, person, login's hexadecimal text).
struct TAppel {
  TGUID Service;
  uint32_t Numero;
  Chaine Hexa;
};
std::vector<TAppel> GAppels;

// The stand-in of one people service: its CAS-login operation kept, every
// other one raising the abstract-operation error.
template <class I>
class TServicePersonnes final : public TObjetInterfacable, public I {
 public:
  TServicePersonnes() : TObjetInterfacable(true) {}
  void ModifierLoginCAS(uint32_t ANumero, const Chaine& ALoginCAS) override {
    GAppels.push_back({I::IID, ANumero, ALoginCAS});
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePersonnes, I>(this, AIID, AObj) || TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class TServiceResponsables final : public TObjetInterfacable, public IServiceResponsable {
 public:
  TServiceResponsables() : TObjetInterfacable(true) {}
  IPtr<IResultat> ModifierLoginCAS(uint32_t ANumero, const Chaine& ALoginCAS) override {
    GAppels.push_back({IServiceResponsable::IID, ANumero, ALoginCAS});
    return IPtr<IResultat>();
  }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServiceResponsables, IServiceResponsable>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

// The people of each kind (the service's GUID, the person's number).
std::set<std::pair<std::string, uint32_t>> GPersonnes;

std::string Cle(const TGUID& AService) { return VersUtf8(GUIDToString(AService)); }

// A person whose ENT credential (of its kind's connection) holds AIdentifiant.
template <class T, class TTable>
void CreerPersonne(TBaseXiTrv& ABase, TTable& ATable, TRequetesAuthentifiant& ARequetes, const TGUID& AService,
                   const Chaine& AIdentifiant, T APersonne = {}) {
  APersonne.Nom = AIdentifiant;
  APersonne.NumeroAuthentifiantENT =
      BaseScolaireFuzz::CreerAuthentifiantENT(ABase, ARequetes.GenreConnexion(), AIdentifiant);
  APersonne.Ident = ATable.NouvelIdent();
  GPersonnes.insert({Cle(AService), ATable.CreerArticle(APersonne)});
}

TListeProxiesServicesInvocables* GListe = nullptr;

void InitialiserCible() {
  BaseScolaireFuzz::TCoupleBaseScolaire& couple = BaseScolaireFuzz::CoupleCommun();
  TBaseXiTrv& base = *couple.BaseXi;
  CreerPersonne<TypeProfesseur>(base, *base.XiProfesseur(), *base.RequetesAuthentifiantProfesseur(),
                                IServiceProfesseur::IID, u"ENTPROF01");
  CreerPersonne<TypeEleve>(base, *base.XiEleve(), *base.RequetesAuthentifiantEleve(), IServiceEleve::IID,
                           u"ENTELV01");
  TypeResponsable responsable{};
  responsable.IdPrv = cIdPrvResponsableAucun;
  CreerPersonne(base, *base.XiResponsable(), *base.RequetesAuthentifiantResponsable(), IServiceResponsable::IID,
                u"ENTRESP01", responsable);
  CreerPersonne<TypeMaitreDeStage>(base, *base.XiMaitreDeStage(), *base.RequetesAuthentifiantMaitreDeStage(),
                                   IServiceMaitreDeStage::IID, u"ENTMAIT01");
  CreerPersonne<TypeInspecteurPedagogique>(base, *base.XiInspecteurPedagogique(),
                                           *base.RequetesAuthentifiantInspecteur(),
                                           IServiceInspecteurPedagogique::IID, u"ENTINSP01");
  CreerPersonne<TypePersonnel>(base, *base.XiPersonnel(), *base.RequetesAuthentifiantPersonnel(),
                               IServicePersonnel::IID, u"ENTPERS01");
  // Kept for the whole run, reachable from here.
  GListe = new TListeProxiesServicesInvocables();
  const auto recenser = [](const TGUID& AService, IInterface* AObjet) {
    IPtr<IInterface> garde(AObjet);
    GListe->SetProxy(AService, garde.get());
  };
  recenser(IServiceProfesseur::IID, static_cast<IServiceProfesseur*>(new TServicePersonnes<IServiceProfesseur>()));
  recenser(IServiceEleve::IID, static_cast<IServiceEleve*>(new TServicePersonnes<IServiceEleve>()));
  recenser(IServiceResponsable::IID, static_cast<IServiceResponsable*>(new TServiceResponsables()));
  recenser(IServiceMaitreDeStage::IID,
           static_cast<IServiceMaitreDeStage*>(new TServicePersonnes<IServiceMaitreDeStage>()));
  recenser(IServiceInspecteurPedagogique::IID,
           static_cast<IServiceInspecteurPedagogique*>(new TServicePersonnes<IServiceInspecteurPedagogique>()));
  recenser(IServicePersonnel::IID, static_cast<IServicePersonnel*>(new TServicePersonnes<IServicePersonnel>()));
  CreerService<TServiceGestionExportDonneesVersENT>(GListe, &base, couple.Base.get());
}

std::string Reponse(const std::string& ADoctype, const std::string& ACorps) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + ADoctype +
         "<rie:ReponseRequetes xmlns:rie=\"https://www.morvanekelsa.fr/echangesidentifiantscas\">" + ACorps +
         "</rie:ReponseRequetes>";
}

void EcrireGraines() {
  const auto graine = [](const char* ANom, const std::string& ATexte) {
    Fuzz::EcrireGraine(ANom, Fuzz::Octets(ATexte.begin(), ATexte.end()));
  };
  const std::string tous =
      "<rie:Enseignants><rie:Enseignant IdViramel=\"entprof01\" IdCas=\" p.dupont \"/>"
      "<rie:Enseignant IdViramel=\"INCONNU\" IdCas=\"x\"/></rie:Enseignants>"
      "<rie:Eleves><rie:Eleve IdViramel=\"ENTELV01\" IdCas=\"j.martin\"/></rie:Eleves>"
      "<rie:Responsables><rie:Responsable IdViramel=\"ENTRESP01\" IdCas=\"m.martin\"/></rie:Responsables>"
      "<rie:MaitresStage><rie:MaitreStage IdViramel=\"ENTMAIT01\" IdCas=\"r.roux\"/></rie:MaitresStage>"
      "<rie:InspecteursPedagogiques><rie:InspecteurPedagogique IdViramel=\"ENTINSP01\" IdCas=\"b.blanc\"/>"
      "</rie:InspecteursPedagogiques>"
      "<rie:Personnels><rie:Personnel IdViramel=\"ENTPERS01\" IdCas=\"c.noir\"/></rie:Personnels>";
  graine("tous_les_genres", Reponse("", tous));
  graine("identifiant_trop_long",
         Reponse("", "<rie:Eleves><rie:Eleve IdViramel=\"ENTELV01ENTELV01ENTELV01ENTELV01ENTELV01\" "
                     "IdCas=\"abcdefghijabcdefghijabcdefghijabcdefghij\"/></rie:Eleves>"));
  graine("entite_externe", Reponse("<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>",
                                   "<rie:Eleves><rie:Eleve IdViramel=\"ENTELV01\" IdCas=\"&x;\"/></rie:Eleves>"));
  graine("entite_interne", Reponse("<!DOCTYPE r [<!ENTITY a \"ENTELV01\">]>",
                                   "<rie:Eleves><rie:Eleve IdViramel=\"&a;\" IdCas=\"j\"/></rie:Eleves>"));
  graine("autre_espace", "<r xmlns:rie=\"urn:autre\"><rie:Eleves><rie:Eleve IdViramel=\"ENTELV01\" IdCas=\"j\"/>"
                         "</rie:Eleves></r>");
  // UTF-16 with its byte-order mark: the parser reads any encoding it knows.
  const std::string texte = Reponse("", tous);
  std::string utf16 = "\xFF\xFE";
  for (const char c : texte) {
    utf16.push_back(c);
    utf16.push_back('\0');
  }
  const size_t declaration = utf16.find(std::string("U\0T\0F\0-\0" "8", 9));
  if (declaration != std::string::npos) utf16.replace(declaration, 9, std::string("U\0T\0F\0-\0" "1\0" "6", 11));
  graine("utf16", utf16);
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  GAppels.clear();
  const IPtr<IServiceGestionExportDonneesVersENT> service =
      ServicesInvocables::Service<IServiceGestionExportDonneesVersENT>(GListe);
  // The service refuses nothing by raising: no error is admitted.
  Fuzz::Tolerer({}, [&] { service->GererReponseRequetesENT(TOpenArray<uint8_t>(AOctets, static_cast<int32_t>(ATaille))); });
  if (ATaille > TServiceGestionExportDonneesVersENT::cTailleMaxReponse && !GAppels.empty())
    Fuzz::Signaler("réponse au-delà de la borne lue");
  for (const TAppel& appel : GAppels) {
    if (GPersonnes.count({Cle(appel.Service), appel.Numero}) == 0)
      Fuzz::Signaler("login CAS de quelqu'un qui n'est pas une personne du genre : " + Cle(appel.Service) + " " +
                     std::to_string(appel.Numero));
    TypeLoginCrypte login;
    Fuzz::Tolerer({}, [&] { login.DepuisHexa(appel.Hexa); });
    if (login.GetLogin().size() > 32) Fuzz::Signaler("login CAS de plus de 32 caractères");
  }
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"reponse_ent", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzReponseENT

#include "web/GestionSSOLiveEdu.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "platform/BoucleMessages.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DocumentXml.h"
#include "platform/Exceptions.h"
#include "http/AdminConfigHttp.h"
#include "platform/MagasinCertificats.h"
#include "platform/RequetesHttp.h"
#include "web/NoeudsParametres.h"

MK_DEFINIR_CLASSE(TInfosDemandeUrlConnexion, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TObjetLiveEdu, TObject, nullptr)
MK_DEFINIR_CLASSE(TGestionSSOLiveEdu, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TGestionSSOLiveEduServeurHttp, TGestionSSOLiveEdu, nullptr)

namespace I_GestionSSOLiveEdu {
IPtr<IGestionSSOLiveEdu> GestionSSOLiveEdu() { return GetExtensionTypee<IGestionSSOLiveEdu>(); }
}  // namespace I_GestionSSOLiveEdu
namespace I_InfosLiveEdu {
IPtr<IInfosLiveEdu> InfosLiveEdu() { return GetExtensionTypee<IInfosLiveEdu>(); }
}  // namespace I_InfosLiveEdu

namespace ParametresSSOLiveEdu {

TypeParametresSSOLiveEdu Lire(IPersistanceParametresApplicatif* APersistance) {
  TypeParametresSSOLiveEdu parametres;
  IDOMElement groupe;
  int32_t version = 0;
  bool recupere = false;
  if (APersistance == nullptr || !APersistance->LireNoeud(u"PARAMETRESLIVEEDU", groupe, version, recupere))
    return parametres;
  const struct {
    const char16_t* Nom;
    Chaine* Valeur;
  } champs[] = {
      {u"UrlTicket", &parametres.UrlTicket},
      {u"UrlConnexion", &parametres.UrlConnexion},
      {u"UrlOutlook", &parametres.UrlOutlook},
      {u"UrlSkyDrive", &parametres.UrlSkyDrive},
      {u"UrlOfficeLive", &parametres.UrlOfficeLive},
      {u"DossierCertificats", &parametres.DossierCertificats},
      {u"FichierAutorites", &parametres.FichierAutorites},
  };
  for (const auto& champ : champs) {
    Chaine valeur;
    if (NoeudsParametres::LireTexte(groupe, champ.Nom, valeur) && !valeur.empty()) *champ.Valeur = valeur;
  }
  return parametres;
}

}  // namespace ParametresSSOLiveEdu

// ---------------------------------------------------------------------------

TInfosDemandeUrlConnexion::TInfosDemandeUrlConnexion(TObject* AObjet, bool APossede)
    : TObjetInterfacable(true), FObjet(AObjet), FPossede(APossede) {}

TInfosDemandeUrlConnexion::~TInfosDemandeUrlConnexion() {
  if (FPossede) delete FObjet;
}

bool TInfosDemandeUrlConnexion::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TInfosDemandeUrlConnexion, IInfosDemandeUrlConnexion>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

TObjetLiveEdu::~TObjetLiveEdu() {
  if (FDemande) FDemande->OublierObjet();
}

bool TGestionSSOLiveEdu::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionSSOLiveEdu, IGestionSSOLiveEdu>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

// ---------------------------------------------------------------------------
// The exchange.

namespace EchangeLiveEdu {

namespace {

constexpr char16_t kNamespaceSoap[] = u"http://schemas.xmlsoap.org/soap/envelope/";

Chaine EchapperXml(ChaineVue ATexte) {
  Chaine resultat;
  for (const char16_t c : ATexte) {
    switch (c) {
      case u'&': resultat += u"&amp;"; break;
      case u'<': resultat += u"&lt;"; break;
      case u'>': resultat += u"&gt;"; break;
      case u'"': resultat += u"&quot;"; break;
      case u'\'': resultat += u"&apos;"; break;
      default: resultat += c;
    }
  }
  return resultat;
}

// Every byte of the UTF-8 form but the unreserved characters of a URL as
// "%XX": a value can neither end its parameter nor add one.
Chaine EncoderValeur(ChaineVue ATexte) {
  static constexpr char kHexa[] = "0123456789ABCDEF";
  Chaine resultat;
  for (const unsigned char octet : VersUtf8(ATexte)) {
    const bool libre = (octet >= 'A' && octet <= 'Z') || (octet >= 'a' && octet <= 'z') ||
                       (octet >= '0' && octet <= '9') || octet == '-' || octet == '.' || octet == '_' ||
                       octet == '~';
    if (libre) {
      resultat += static_cast<char16_t>(octet);
    } else {
      resultat += u'%';
      resultat += static_cast<char16_t>(kHexa[octet >> 4]);
      resultat += static_cast<char16_t>(kHexa[octet & 15]);
    }
  }
  return resultat;
}

class TRecepteur : public IRecepteurHttp {
 public:
  void DonneesRecues(const uint8_t* AOctets, size_t ATaille) override {
    FOctets.append(reinterpret_cast<const char*>(AOctets), ATaille);
  }
  void EchangeTermine() noexcept override {}
  void EchangeEchoue(const TResultatAsynchroneHttp&) noexcept override {}
  std::string FOctets;
};

[[noreturn]] void EchecTransport(const Chaine& AEtape) {
  const uint32_t code = DerniereErreurHttp();
  Chaine texte;
  MessageErreurHttp(code, texte);
  throw Exception(AEtape + u" (" + UIntToStr(code) + u") " + texte);
}

std::string LireFichier(const Chaine& AChemin) {
  std::ifstream fichier(VersUtf8(AChemin), std::ios::binary);
  if (!fichier) throw Exception(u"Fichier illisible : " + AChemin);
  return std::string((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
}

}  // namespace

bool ChercherCertificat(const Chaine& ADossier, ChaineVue AEmpreinte, ChaineVue ADomaine,
                        TCertificatClientHttp& ACertificat) {
  Chaine dossier = ADossier;
  if (!dossier.empty() && dossier.back() != u'/') dossier += u'/';
  const TMagasinCertificats magasin(dossier);
  if (!magasin.Existe()) return false;
  // The thumbprint as the system's dialogs show it: blanks, colons and the
  // invisible direction mark a copy brings along are left out.
  Chaine hexa;
  for (const char16_t c : AEmpreinte)
    if (c != u' ' && c != u':' && c != u'\t' && c != u'\u200E' && c != u'\u200F') hexa += c;
  TCertificatMagasin trouve;
  bool retenu = false;
  std::vector<uint8_t> empreinte;
  if (LireEmpreinteHexa(hexa, empreinte)) retenu = magasin.Chercher(empreinte, trouve) && !trouve.FichierCle.empty();
  if (!retenu && !ADomaine.empty()) {
    const Chaine domaine = UpperCase(ADomaine);
    for (const TCertificatMagasin& candidat : magasin.Lister()) {
      if (candidat.FichierCle.empty() || UpperCase(candidat.NomSimple).find(domaine) == Chaine::npos) continue;
      trouve = candidat;
      retenu = true;
      break;
    }
  }
  if (!retenu) return false;
  try {
    ACertificat.CertificatPem = LireFichier(trouve.FichierCertificat);
    ACertificat.ClePriveePem = LireFichier(trouve.FichierCle);
  } catch (const Exception&) {
    return false;
  }
  return true;
}

std::string RequeteGetSLT(const Chaine& ASiteID, const Chaine& ALiveID, const Chaine& ALCID) {
  const Chaine api = cNamespaceApiLiveEdu;
  Chaine texte = u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";
  texte += u"<soap:Envelope xmlns:soap=\"" + Chaine(kNamespaceSoap) +
           u"\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           u"xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\r\n";
  texte += u"<soap:Header>\r\n";
  texte += u"<PPSoapHeader xmlns=\"" + api + u"\" />\r\n";
  texte += u"<WSSecurityHeader xmlns=\"" + api + u"\">\r\n";
  texte += u"<version>eshHeader25</version>\r\n";
  texte += u"<ppSoapHeader25>\r\n";
  texte += u"<s:ppSoapHeader xmlns:s=\"" + Chaine(cNamespaceEnteteLiveEdu) + u"\" version=\"1.0\">\r\n";
  texte += u"<s:lcid>" + EchapperXml(ALCID) + u"</s:lcid>\r\n";
  texte += u"<s:authorizationLicence>\r\n</s:authorizationLicence>\r\n";
  texte += u"<s:sitetoken>\r\n";
  texte += u"<t:siteheader xmlns:t=\"" + Chaine(cNamespaceSiteLiveEdu) + u"\" id=\"" + EchapperXml(ASiteID) +
           u"\" />\r\n";
  texte += u"</s:sitetoken>\r\n";
  texte += u"</s:ppSoapHeader>\r\n";
  texte += u"</ppSoapHeader25>\r\n";
  texte += u"</WSSecurityHeader>\r\n";
  texte += u"</soap:Header>\r\n";
  texte += u"<soap:Body>\r\n";
  texte += u"<GetSLT xmlns=\"" + api + u"\">\r\n";
  texte += u"<PassIDIn>\r\n<pit>PASSID_SIGNINNAME</pit>\r\n<bstrID>" + EchapperXml(ALiveID) +
           u"</bstrID>\r\n</PassIDIn>\r\n";
  texte += u"<LoginSeconds>5</LoginSeconds>\r\n";
  texte += u"</GetSLT>\r\n";
  texte += u"</soap:Body>\r\n";
  texte += u"</soap:Envelope>\r\n";
  return VersUtf8(texte);
}

Chaine LireTicket(const std::string& AReponse) {
  const Chaine texte = Trim(DepuisUtf8(AReponse));
  IXMLDocument document;
  try {
    document = TDocumentXml::Creer();
    document.ChargerXml(texte);
  } catch (const std::exception&) {
    throw Exception(texte);
  }
  const IXMLNode ticket = document.Noeud().SelectionnerNoeud(
      u"//*[local-name()='SLT' and namespace-uri()='" + Chaine(cNamespaceApiLiveEdu) + u"']");
  if (ticket && !ticket.Texte().empty()) return ticket.Texte();
  const IXMLNode faute = document.Noeud().SelectionnerNoeud(
      u"//*[local-name()='Fault' and namespace-uri()='" + Chaine(kNamespaceSoap) + u"']");
  throw Exception(faute ? faute.Xml() : texte);
}

Chaine UrlConnexion(const TypeParametresSSOLiveEdu& AParametres, TypeUrlLive AType, const Chaine& ASiteID,
                    const Chaine& ATicket) {
  Chaine cible;
  switch (AType) {
    case UL_Outlook: cible = AParametres.UrlOutlook; break;
    case UL_SkyDrive: cible = AParametres.UrlSkyDrive; break;
    case UL_OfficeLive: cible = AParametres.UrlOfficeLive; break;
    default: throw Exception(u"Type non connu");
  }
  const Chaine politique = SameText(ChaineVue(cible).substr(0, 5), u"https") ? u"MBI_SSL" : u"MBI";
  return AParametres.UrlConnexion + u"?wa=wsignin1.0&rpsnv=11&rver=5.5.4177.0&wp=" + EncoderValeur(politique) +
         u"&wreply=" + EncoderValeur(cible) + u"&id=" + EncoderValeur(ASiteID) + u"&slt=" + EncoderValeur(ATicket);
}

Chaine DemanderTicket(const TypeParametresSSOLiveEdu& AParametres, const TypeInfosLiveEdu& AInfos,
                      const Chaine& ALiveID, const Chaine& ALCID) {
  // The client certificate: by thumbprint, then by a subject holding the
  // Live ID's domain.
  const size_t arobase = ALiveID.find(u'@');
  const Chaine domaine = arobase == Chaine::npos ? Chaine() : ALiveID.substr(arobase + 1);
  const Chaine dossier = AParametres.DossierCertificats.empty() ? TAdminConfigHttp::RepertoireMagasin(u"MY")
                                                                : AParametres.DossierCertificats;
  TCertificatClientHttp certificat;
  if (!ChercherCertificat(dossier, AInfos.EmpreinteCertificat, domaine, certificat))
    throw Exception(u"Certificat Live@Edu introuvable");

  TComposantsUrlHttp url;
  if (!DecomposerUrlHttp(AParametres.UrlTicket + u"?id=" + EncoderValeur(AInfos.CodeSiteID), url) || !url.Https)
    throw Exception(u"Adresse du service d'identification incorrecte : " + AParametres.UrlTicket);
  const std::string autorites =
      AParametres.FichierAutorites.empty() ? std::string() : LireFichier(AParametres.FichierAutorites);
  const std::string corps = RequeteGetSLT(AInfos.CodeSiteID, ALiveID, ALCID);

  TSessionHttp* session = OuvrirSessionHttp(u"ServeurHttp", false);
  if (session == nullptr) EchecTransport(u"Session HTTP");
  struct TFermetures {
    TSessionHttp* Session;
    TConnexionHttp* Connexion = nullptr;
    TRequeteSystemeHttp* Requete = nullptr;
    ~TFermetures() {
      if (Requete) FermerRequeteHttp(Requete);
      if (Connexion) FermerConnexionHttp(Connexion);
      FermerSessionHttp(Session);
    }
  } fermetures{session};
  fermetures.Connexion = ConnecterHttp(session, url.NomServeur, url.Port);
  if (fermetures.Connexion == nullptr) EchecTransport(u"Connexion");
  fermetures.Requete = OuvrirRequeteHttp(fermetures.Connexion, u"POST", url.Chemin + url.Extra, true);
  if (fermetures.Requete == nullptr) EchecTransport(u"Requête");
  if (!DefinirCertificatClientHttp(fermetures.Requete, certificat)) EchecTransport(u"Certificat client");
  if (!autorites.empty() && !DefinirAutoritesHttp(fermetures.Requete, autorites)) EchecTransport(u"Autorités");
  TRecepteur recepteur;
  if (!EnvoyerRequeteHttp(fermetures.Requete, reinterpret_cast<const uint8_t*>(corps.data()), corps.size(),
                          u"SOAPAction: \"#GetSLT\"\r\nContent-Type: text/xml; charset=\"utf-8\"", &recepteur))
    EchecTransport(u"Envoi");
  Chaine statut;
  if (!LireEnteteHttp(fermetures.Requete, kNiveauEnteteCodeStatut, statut, 16)) EchecTransport(u"Statut");
  if (statut != u"200") throw Exception(Trim(DepuisUtf8(recepteur.FOctets)));
  return LireTicket(recepteur.FOctets);
}

}  // namespace EchangeLiveEdu

// ---------------------------------------------------------------------------
// The worker thread.

namespace {

std::atomic<int32_t> GThreadsLiveEdu{0};

class TThreadLiveEdu {
 public:
  TThreadLiveEdu(const IPtr<IGestionSSOLiveEdu>& AGestion, const IPtr<IInfosDemandeUrlConnexion>& AInfos,
                 TypeUrlLive AType, const Chaine& AWindowsLiveID, const TypeInfosLiveEdu& AInfosLiveEdu,
                 const TypeParametresSSOLiveEdu& AParametres)
      : FGestionSSOLiveEdu(AGestion),
        FInfos(AInfos),
        FTypeUrlLive(AType),
        FWindowsLiveID(AWindowsLiveID),
        FEmpreinteCertificat(AInfosLiveEdu.EmpreinteCertificat),
        FCodeSiteID(AInfosLiveEdu.CodeSiteID),
        FInfosLiveEdu(AInfosLiveEdu),
        FParametres(AParametres) {}

  // Runs on a thread of its own; the object is freed on the main thread
  // once its result is handed over.
  static void Demarrer(std::shared_ptr<TThreadLiveEdu> AThread) {
    ++GThreadsLiveEdu;
    std::thread([AThread]() mutable {
      TThreadLiveEdu* lui = AThread.get();
      lui->Execute(std::move(AThread));
    }).detach();
  }

 private:
  void Execute(std::shared_ptr<TThreadLiveEdu> ALui) {
    try {
      const Chaine ticket = EchangeLiveEdu::DemanderTicket(FParametres, FInfosLiveEdu, FWindowsLiveID, FLCID);
      FInfos->SetURL(EchangeLiveEdu::UrlConnexion(FParametres, FTypeUrlLive, FCodeSiteID, ticket));
      FInfos->SetErreur(Chaine());
    } catch (const Exception& E) {
      FInfos->SetURL(Chaine());
      FInfos->SetErreur(E.Message());
    } catch (const std::exception& E) {
      FInfos->SetURL(Chaine());
      FInfos->SetErreur(DepuisUtf8(E.what()));
    }
    PosterSurThreadPrincipal([ALui] {
      ALui->FGestionSSOLiveEdu->SurUrlConnexion(ALui->FInfos);
      --GThreadsLiveEdu;
    });
  }

  IPtr<IGestionSSOLiveEdu> FGestionSSOLiveEdu;
  IPtr<IInfosDemandeUrlConnexion> FInfos;
  TypeUrlLive FTypeUrlLive;
  Chaine FWindowsLiveID;
  Chaine FEmpreinteCertificat;
  Chaine FCodeSiteID;
  TypeInfosLiveEdu FInfosLiveEdu;
  TypeParametresSSOLiveEdu FParametres;
  const Chaine FLCID = u"1036";
};

}  // namespace

TGestionSSOLiveEduServeurHttp::TGestionSSOLiveEduServeurHttp(const IPtr<IInfosLiveEdu>& AInfos,
                                                             const TypeParametresSSOLiveEdu& AParametres)
    : FInfos(AInfos), FParametres(AParametres) {}

int32_t TGestionSSOLiveEduServeurHttp::ThreadsEnCours() { return GThreadsLiveEdu.load(); }

TypeInfosLiveEdu TGestionSSOLiveEduServeurHttp::Infos() const {
  if (FInfos) return FInfos->GetInfos();
  if (const IPtr<IInfosLiveEdu> infos = I_InfosLiveEdu::InfosLiveEdu()) return infos->GetInfos();
  return TypeInfosLiveEdu{};
}

void TGestionSSOLiveEduServeurHttp::DemanderUrlConnexion(TypeUrlLive AType, TObject* ADonnees, bool APossede) {
  auto* donnees = dynamic_cast<TObjetLiveEdu*>(ADonnees);
  IPtr<TInfosDemandeUrlConnexion> demande(new TInfosDemandeUrlConnexion(ADonnees, APossede));
  if (donnees != nullptr && !APossede) donnees->FDemande = demande;
  const Chaine liveId = donnees != nullptr ? donnees->FWindowsLiveID : Chaine();
  TThreadLiveEdu::Demarrer(std::make_shared<TThreadLiveEdu>(
      IPtr<IGestionSSOLiveEdu>(static_cast<IGestionSSOLiveEdu*>(this)),
      IPtr<IInfosDemandeUrlConnexion>(static_cast<IInfosDemandeUrlConnexion*>(demande.get())), AType, liveId,
      Infos(), FParametres));
}

void TGestionSSOLiveEduServeurHttp::SurUrlConnexion(const IPtr<IInfosDemandeUrlConnexion>& AInfos) {
  if (!AInfos) return;
  if (auto* donnees = dynamic_cast<TObjetLiveEdu*>(AInfos->GetObjet())) {
    donnees->FURL = AInfos->GetURL();
    donnees->FErreur = AInfos->GetErreur();
    donnees->FDemande.reset();
  }
}

// The ENT partners' first-page web service (web/JvSvcWPageImpl.cpp): the
// identifier deciphered under the web-service password, split from the
// partner's random text, the connection token made for the user it names,
// and the answer page interleaved and enciphered back; or a whole SOAP
// request through the program's SOAP layer. The school is the base of the
// targets that read one, given a teacher, a pupil and a guardian the ENT
// names (NUMEN "NUM1", national number "INE1", "Martin%Paul%INE1"; ENT
// logins "ENTPROF01", "ENTELV01", "ENTRESP01").
//
// The first input byte: bits 0-1 the operation (teacher, guardian, pupil;
// 3 is the pupil's), bits 2-3 what the rest is:
//   0  the identifier as the partner sends it (UTF-8);
//   1  its clear text, already interleaved: the target enciphers it;
//   2  the user's identifier: the target interleaves it with a random text
//      of its own and enciphers it, as a partner does;
//   3  a SOAP request of the operation's action, whole.
// Bit 4 makes the ENT login the identifier's type, bit 5 unpublishes the
// operation's kind. The rest of the input follows.
//
// Nothing raises on a wrong identifier. Besides crashes, a finding is an
// answer that does not decipher under the password, that does not echo
// the partner's random text (or a fresh one of 16 characters when it sent
// none), or whose page is neither one of the kind's error pages nor the
// frameset of a live token of that kind; through the SOAP layer, a fault of
// the service itself (SOAP-ENV:Server) or an answer that does not read.
#include <cstdint>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/BaseCourante.h"
#include "foundation/ChiffreurAES128.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/MotDePasseCrypte.h"
#include "foundation/Soap.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "queries/Requetes_AuthentifiantProfesseur.h"
#include "queries/Requetes_AuthentifiantResponsable.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tools/fuzz/BaseScolaireFuzz.h"
#include "tools/fuzz/Fuzz.h"
#include "web/CryptageInternet.h"
#include "web/JvSvcWPage.h"
#include "web/JvSvcWPageImpl.h"
#include "web/ParametresENT.h"
#include "web/PremieresPagesConnexionENT.h"
#include "web/VlmHttpEnt.h"

namespace FuzzPremierePageENT {

const Chaine kMotDePasse = u"Ent.Secret9";
// The random text the target interleaves an identifier with (form 2).
const Chaine kAleas = u"AbCdEfGhIjKlMnOp";
constexpr int32_t kLongueurAleas = 16;

enum FormeEntree : uint8_t { feTelQuel, feEntrelace, feIdentifiant, feSoap };

using TOperation = Chaine (IJvSvcWPageImpl::*)(const Chaine&, const TParametresMarquageXITI&);

struct TGenre {
  TypeRessourceENT Ressource;
  TOperation Operation;
  const char16_t* Action;
  Chaine (*PremierePage)(const Chaine&);
  bool (*EstDuGenre)(uint32_t);
  const char16_t* ErreurIdentification;
};

const TGenre kGenres[] = {
    {RessourceENT_Professeurs, &IJvSvcWPageImpl::GetPremierePageProfesseur,
     u"urn:JvSvcWDonnees-PortPage#GetPremierePageProfesseur", PremierePageConnexionENTProfesseur,
     VlmHttpEnt::EstJetonProfesseur, VlmHttpEnt::cErreurJetonProfesseur},
    {RessourceENT_Parents, &IJvSvcWPageImpl::GetPremierePageParent,
     u"urn:JvSvcWDonnees-PortPage#GetPremierePageParent", PremierePageConnexionENTParent,
     VlmHttpEnt::EstJetonResponsable, VlmHttpEnt::cErreurJetonResponsable},
    {RessourceENT_Eleves, &IJvSvcWPageImpl::GetPremierePageEleve, u"urn:JvSvcWDonnees-PortPage#GetPremierePageEleve",
     PremierePageConnexionENTEleve, VlmHttpEnt::EstJetonEleve, VlmHttpEnt::cErreurJetonEleve},
};

// Kept for the whole run (reachable from here).
IPtr<TParametresENT>* gParametres = nullptr;
TRegistreSoap* gRegistre = nullptr;

TChiffreurAES128 Chiffreur() { return TChiffreurAES128(kMotDePasse, TChiffreurAES128::ModeECB); }

// The person's ENT credential, for the identifier type 1.
template <class TRequetes>
uint32_t Authentifiant(TBaseXiTrv& ABase, TRequetes& ARequetes, const Chaine& ALogin) {
  return BaseScolaireFuzz::CreerAuthentifiantENT(ABase, ARequetes.GenreConnexion(), ALogin);
}

template <class TTable, class T>
uint32_t Creer(TTable& ATable, T& AArticle) {
  AArticle.Ident = ATable.NouvelIdent();
  return ATable.CreerArticle(AArticle);
}

void CreerEcole(TBaseXiVlm& ABase) {
  TypeProfesseur professeur{};
  professeur.Nom = u"Prof";
  professeur.NUMEN = u"NUM1";
  professeur.NumeroAuthentifiantENT = Authentifiant(ABase, *ABase.RequetesAuthentifiantProfesseur(), u"ENTPROF01");
  Creer(*ABase.XiProfesseur(), professeur);
  TypeEleve eleve{};
  eleve.Nom = u"Martin";
  eleve.NumeroNational = u"INE1";
  eleve.NumeroAuthentifiantENT = Authentifiant(ABase, *ABase.RequetesAuthentifiantEleve(), u"ENTELV01");
  const uint32_t numeroEleve = Creer(*ABase.XiEleve(), eleve);
  TypeResponsable responsable{};
  responsable.Nom = u"Martin";
  responsable.Prenoms = u"Paul";
  responsable.IdPrv = cIdPrvResponsableAucun;
  responsable.NumeroAuthentifiantENT =
      Authentifiant(ABase, *ABase.RequetesAuthentifiantResponsable(), u"ENTRESP01");
  const uint32_t numeroResponsable = Creer(*ABase.XiResponsable(), responsable);
  TypeRelationEleveResponsable relation{};
  relation.NumeroEleve = numeroEleve;
  relation.NumeroResponsable = numeroResponsable;
  relation.ResponsableLegal = 1;
  relation.AccesEspaceParents = true;
  ABase.XiRelationEleveResponsable()->CreerArticle(relation);
}

// The clear text of an identifier, as the service reads it: nothing when it
// does not decipher, whatever the reason.
Chaine ClairDe(const Chaine& AIdentifiant) {
  TChiffreurAES128 chiffreur = Chiffreur();
  try {
    return TCryptageInternet::FluxDecrypteStringWebService(AIdentifiant, chiffreur);
  } catch (const Exception&) {
    return Chaine();
  }
}

// The random text as the partner reads it back: the answer travels in
// UTF-8, where a half of a surrogate pair (the interleaving always parts
// them) can only stand as the replacement character.
Chaine AleasRelus(Chaine AAleas) {
  for (Char& c : AAleas)
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
  return AAleas;
}

// The checks of one answer of the kind to the identifier sent.
void VerifierReponse(const TGenre& AGenre, const Chaine& AIdentifiant, const Chaine& AReponse, bool APubliee) {
  Chaine donnees;
  Chaine aleasEnvoyes;
  const bool decoupe = DemelerEtVerifierCle(ClairDe(AIdentifiant), kLongueurAleas, donnees, aleasEnvoyes);
  TChiffreurAES128 chiffreur = Chiffreur();
  Chaine clair;
  Fuzz::Tolerer({}, [&] { clair = TCryptageInternet::FluxDecrypteStringWebService(AReponse, chiffreur); });
  Chaine page;
  Chaine aleas;
  const size_t longueur = aleasEnvoyes.empty() ? kLongueurAleas : aleasEnvoyes.size();
  if (!DemelerEtVerifierCle(clair, static_cast<int32_t>(longueur), page, aleas))
    Fuzz::Signaler("réponse dont les aléas ne se répètent pas");
  if (aleasEnvoyes.empty() ? aleas.size() != kLongueurAleas : aleas != AleasRelus(aleasEnvoyes))
    Fuzz::Signaler("réponse qui ne renvoie pas les aléas du partenaire : " + VersUtf8(aleas));
  const Chaine attendue = !decoupe        ? AGenre.PremierePage(cErreurAleaENT)
                          : !APubliee     ? AGenre.PremierePage(cErreurPublicationENT)
                                          : AGenre.PremierePage(AGenre.ErreurIdentification);
  if (page == attendue) return;
  // Otherwise the frameset of a live token of the kind, and nothing else.
  const Chaine debut = u"<frame name=\"ConnexionENT&&";
  const size_t position = page.find(debut);
  uint32_t jeton = 0;
  if (position != Chaine::npos)
    for (size_t i = position + debut.size(); i < page.size() && page[i] >= u'0' && page[i] <= u'9' && jeton < 1000000;
         ++i)
      jeton = jeton * 10 + static_cast<uint32_t>(page[i] - u'0');
  if (!decoupe || !APubliee || !VlmHttpEnt::JetonValide(jeton) || !AGenre.EstDuGenre(jeton) ||
      page != AGenre.PremierePage(u"ConnexionENT&&" + UIntToStr(jeton) + u"__" + VlmHttpEnt::TexteDuJeton(jeton)))
    Fuzz::Signaler("page inattendue : " + VersUtf8(page.substr(0, 120)));
}

void Graine(const std::string& ANom, uint8_t AEntete, const std::string& ATexte) {
  Fuzz::Octets graine{AEntete};
  graine.insert(graine.end(), ATexte.begin(), ATexte.end());
  Fuzz::EcrireGraine(ANom, graine);
}

uint8_t Entete(uint8_t AOperation, FormeEntree AForme, bool ALoginENT = false, bool ANonPubliee = false) {
  return static_cast<uint8_t>(AOperation | (AForme << 2) | (ALoginENT ? 0x10 : 0) | (ANonPubliee ? 0x20 : 0));
}

std::string EnveloppeSoap(int32_t AOperation, Chaine AIdentifiant) {
  TParametresMarquageXITI marquage;
  marquage.ID_COLLECTIVITE = 7;
  marquage.ID_PERSO = u"perso";
  void* arguments[] = {&AIdentifiant, &marquage};
  return gRegistre->EnveloppeAppel(IJvSvcWPage, AOperation, arguments);
}

}  // namespace FuzzPremierePageENT

namespace FuzzPremierePageENT {

void InitialiserCible() {
  FixerHorloge(EncodeDate(2025, 10, 15) + EncodeTime(10, 0, 0, 0));
  BaseScolaireFuzz::TCoupleBaseScolaire& couple = BaseScolaireFuzz::CoupleCommun();
  // The service reads the published base, number 0, as the current one.
  std::vector<TBaseXiVlm*>& bases = BaseXiVlm::BasesXiVlm();
  if (bases.empty()) bases.resize(1, nullptr);
  bases[0] = couple.BaseXi.get();
  Stockage::ChangerBaseCourante(0);
  CreerEcole(*couple.BaseXi);
  // The ENT settings of the program, kept in memory only.
  gParametres = new IPtr<TParametresENT>(new TParametresENT(IPtr<IPersistanceParametresApplicatif>()));
  TParametresENT& parametres = **gParametres;
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasseBrut(kMotDePasse);
  parametres.SetMotDePasseWebService(motDePasse);
  parametres.SetAdressePubliqueEspaces(u"ecole.fr/espaces");
  parametres.SetPortPublicEspaces(u"443");
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionParametresENT::IID, IPtr<IInterface>(static_cast<IGestionParametresENT*>(&parametres)));
  VlmHttpEnt::Initialiser();
  gRegistre = new TRegistreSoap();
  DeclarerJvSvcWPage(*gRegistre);
}

void EcrireGraines() {
  // The registry writes the SOAP seeds' envelopes.
  TRegistreSoap registre;
  DeclarerJvSvcWPage(registre);
  gRegistre = &registre;
  const char* const identifiants[] = {"NUM1", "Martin%Paul%INE1", "INE1"};
  const char* const logins[] = {"ENTPROF01", "ENTRESP01", "ENTELV01"};
  for (uint8_t operation = 0; operation < 3; ++operation) {
    const std::string genre = std::to_string(operation);
    Graine("identifiant-" + genre, Entete(operation, feIdentifiant), identifiants[operation]);
    Graine("login-ent-" + genre, Entete(operation, feIdentifiant, true), logins[operation]);
    Graine("non-publie-" + genre, Entete(operation, feIdentifiant, false, true), identifiants[operation]);
    TChiffreurAES128 chiffreur = Chiffreur();
    const Chaine chiffre = TCryptageInternet::FluxCrypteStringWebService(
        MelangerAvecCle(DepuisUtf8(identifiants[operation]), kAleas), chiffreur);
    Graine("chiffre-" + genre, Entete(operation, feTelQuel), VersUtf8(chiffre));
    Graine("soap-" + genre, Entete(operation, feSoap), EnveloppeSoap(operation, chiffre));
    TChiffreurAES128 autre(u"autre", TChiffreurAES128::ModeECB);
    Graine("autre-mot-de-passe-" + genre, Entete(operation, feTelQuel),
           VersUtf8(TCryptageInternet::FluxCrypteStringWebService(DepuisUtf8(identifiants[operation]), autre)));
  }
  // Random texts that break off, and an identifier past its sixteenth
  // character, interleaved by hand.
  Graine("aleas-rompus", Entete(2, feEntrelace), "IANbEc1d*");
  Graine("au-dela-des-aleas", Entete(1, feEntrelace),
         VersUtf8(MelangerAvecCle(u"Martin%Paul%INE1%", kAleas)));
  // Identifiers no partner could have enciphered: empty, one byte, a length
  // field that is no number.
  Graine("vide", Entete(2, feTelQuel), "");
  Graine("un-octet", Entete(0, feTelQuel), "\x01");
  Graine("longueur-illisible", Entete(1, feTelQuel), std::string(32, 'a') + "0000$00008QUJD");
  Graine("soap-vide", Entete(2, feSoap), EnveloppeSoap(2, Chaine()));
  gRegistre = nullptr;
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  const uint8_t operation = static_cast<uint8_t>((AOctets[0] & 3) == 3 ? 2 : AOctets[0] & 3);
  const auto forme = static_cast<FormeEntree>((AOctets[0] >> 2) & 3);
  const TGenre& genre = kGenres[operation];
  const bool publiee = (AOctets[0] & 0x20) == 0;
  for (const TypeRessourceENT ressource : {RessourceENT_Professeurs, RessourceENT_Parents, RessourceENT_Eleves}) {
    (*gParametres)->SetTypeIdentifiantRessource(ressource, (AOctets[0] & 0x10) != 0 ? 1 : 0);
    (*gParametres)->SetPublierRessource(ressource, ressource != genre.Ressource || publiee);
  }
  const std::string reste(reinterpret_cast<const char*>(AOctets) + 1, ATaille - 1);
  if (forme == feSoap) {
    std::string reponse;
    // The layer answers every request, a malformed one by its client fault.
    Fuzz::Tolerer({}, [&] { reponse = gRegistre->Executer(genre.Action, reste); });
    if (reponse.find("<faultcode>SOAP-ENV:Server</faultcode>") != std::string::npos)
      Fuzz::Signaler("faute du service : " + reponse.substr(0, 400));
    if (reponse.find("<faultcode>") == std::string::npos) {
      Chaine resultat;
      Fuzz::Tolerer({}, [&] { gRegistre->LireReponse(IJvSvcWPage, operation, reponse, &resultat); });
    }
  } else {
    Chaine identifiant = DepuisUtf8(reste);
    TChiffreurAES128 chiffreur = Chiffreur();
    if (forme == feEntrelace) identifiant = TCryptageInternet::FluxCrypteStringWebService(identifiant, chiffreur);
    if (forme == feIdentifiant)
      identifiant = TCryptageInternet::FluxCrypteStringWebService(MelangerAvecCle(identifiant, kAleas), chiffreur);
    Chaine reponse;
    IJvSvcWPageImpl service;
    // Nothing raises on a wrong identifier.
    Fuzz::Tolerer({}, [&] { reponse = (service.*genre.Operation)(identifiant, TParametresMarquageXITI{}); });
    VerifierReponse(genre, identifiant, reponse, publiee);
  }
  // Under the run's fixed clock no token ages: the table would only grow,
  // and each input find it as the ones before left it.
  if (VlmHttpEnt::NombreJetons() > 0) VlmHttpEnt::Initialiser();
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"premiere_page_ent", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzPremierePageENT

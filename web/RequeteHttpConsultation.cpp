#include "web/RequeteHttpConsultation.h"

#include "foundation/FactoryGUID.h"
#include "platform/Exceptions.h"
#include "shell/CustomJournal.h"
#include "web/ExceptionsHttp.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TRequeteHttpConsultation, TConteneurHttp, nullptr)
MK_DEFINIR_CLASSE(TRequeteHttpConsultationDecalee, TRequeteHttpConsultation, nullptr)

namespace {

// The spaces whose requests are about a member other than the user: a
// parent's child, a company's intern, an inspector's teacher.
bool MembreLuDansLaSignature(TypeGenreEspace AGenreEspace) {
  return AGenreEspace == Espace_Parent || AGenreEspace == Espace_Entreprise || AGenreEspace == Espace_Academie ||
         AGenreEspace == Mobile_Parent;
}

}  // namespace

TRequeteHttpConsultation::TRequeteHttpConsultation(TBaseXiVlm* ABaseXiVlm, TListeUtilitaires* AUtilitaires,
                                                   TXmlDonnee* AXmlDonnee)
    : TConteneurHttp(ABaseXiVlm, AXmlDonnee), FUtilitaires(AUtilitaires) {}

void TRequeteHttpConsultation::Executer(const IXMLNode& ANoeud, const IXMLNode& ANoeudParametres,
                                        const TCallBackChiffrementUrl& ACallBackChiffrementUrl,
                                        uint32_t ANumeroSession, uint32_t ANumeroUtilisateur,
                                        TypeGenreEspace AGenreEspace) {
  TypeParametresHttpConsultation parametres;
  parametres.Noeud = ANoeud;
  parametres.NoeudParametres = ANoeudParametres;
  parametres.GenreEspace = AGenreEspace;
  parametres.NumeroUtilisateur = ANumeroUtilisateur;
  parametres.GenreUtilisateur = THttpRessource::GetGenreUtilisateurDEspace(AGenreEspace);
  parametres.NumeroSession = ANumeroSession;
  parametres.CallBackChiffrementUrl = ACallBackChiffrementUrl;
  if (!Verifier(parametres) || !LireSignature(parametres)) {
    Refuser(parametres);
    return;
  }
  try {
    Traiter(parametres);
  } catch (const Exception& erreur) {
    if (!TraiterErreur(erreur, ANoeud)) throw;
  }
}

bool TRequeteHttpConsultation::Verifier(TypeParametresHttpConsultation&) { return true; }

void TRequeteHttpConsultation::Refuser(TypeParametresHttpConsultation&) {}

bool TRequeteHttpConsultation::TraiterErreur(const Exception& AErreur, const IXMLNode& ANoeud) {
  const TXmlUtilitaireProduit utilitaire;
  const IXMLNode message = utilitaire.CreerNoeud(ANoeud, u"MessageErreur", -1, u"");
  if (dynamic_cast<const TExceptionHttpAvecMessage*>(&AErreur) != nullptr)
    utilitaire.CreerString(message, u"Detail", AErreur.Message());
  TCustomJournal::EcrireDansJournal(
      u"Exceptions", u"[" + ClassName() + u"] " + AErreur.ClassName() + u" - " + AErreur.Message());
  return true;
}

bool TRequeteHttpConsultation::LireSignature(TypeParametresHttpConsultation& AParametres) {
  const TXmlUtilitaireProduit utilitaire;
  try {
    IXMLNode signature;
    if (!utilitaire.GetNoeud(signature, AParametres.NoeudParametres, u"_Signature_")) return true;
    if (MembreLuDansLaSignature(AParametres.GenreEspace)) {
      FXmlDonnee->FMembre->GetNumeroEtGenre(AParametres.NumeroMembre, AParametres.GenreMembre,
                                           AParametres.GenreEspace, signature, u"Membre");
    } else {
      AParametres.NumeroMembre = AParametres.NumeroUtilisateur;
      AParametres.GenreMembre = AParametres.GenreUtilisateur;
    }
    if (!utilitaire.GetGenreEnum(AParametres.Onglet, signature, u"Onglet", TypeInfo_TypeGenreOngletInternet))
      throw Exception(u"Onglet incorrect coté client leger");
    return true;
  } catch (const std::exception&) {
    // A signature that cannot be read refuses the request: Refuser answers.
    return false;
  }
}

TRequeteHttpConsultationDecalee::~TRequeteHttpConsultationDecalee() = default;

bool TRequeteHttpConsultationDecalee::TraitementActif(const TObject&) const { return false; }

size_t TRequeteHttpConsultationDecalee::NombreTraitementsEnCours() const {
  const std::lock_guard<std::mutex> garde(FVerrouTraitements);
  return FTraitementsEnCours.size();
}

void TRequeteHttpConsultationDecalee::Traiter(TypeParametresHttpConsultation& AParametres) {
  const std::lock_guard<std::mutex> garde(FVerrouTraitements);
  const TXmlUtilitaireProduit utilitaire;
  TypeHttpVariable type = TypeHttpCategorie;
  Chaine identifiant;
  if (utilitaire.GetType(type, AParametres.NoeudParametres, u"IDRequeteEnCours") && type == TypeHttpString) {
    utilitaire.GetString(identifiant, AParametres.NoeudParametres, u"IDRequeteEnCours");
    const auto enCours = FTraitementsEnCours.find(
        {AParametres.NumeroSession, AParametres.GenreEspace, AParametres.NumeroUtilisateur, identifiant});
    if (enCours == FTraitementsEnCours.end()) return;
    enCours->second.DerniereDemande = Now();
    if (TraitementTermine(AParametres, *enCours->second.EnCours))
      FTraitementsEnCours.erase(enCours);
    else
      utilitaire.CreerString(AParametres.Noeud, u"IDRequeteEnCours", identifiant);
    return;
  }
  OublierAbandonnes();
  if (!FairePlace(AParametres.NumeroSession, AParametres.GenreEspace, AParametres.NumeroUtilisateur)) {
    const IXMLNode message = utilitaire.CreerNoeud(AParametres.Noeud, u"MessageErreur", -1, u"");
    utilitaire.CreerString(message, u"Detail",
                           u"Le serveur est occupé : votre demande n'a pas été prise en compte, "
                           u"veuillez la renouveler dans quelques instants.");
    return;
  }
  identifiant = TMKFactoryGUID::CreateGUID();
  std::unique_ptr<TObject> enCours;
  LancerTraitement(AParametres, enCours);
  FTraitementsEnCours[{AParametres.NumeroSession, AParametres.GenreEspace, AParametres.NumeroUtilisateur,
                       identifiant}] = TypeTraitementEnCours{std::move(enCours), FRangSuivant++, Now()};
  utilitaire.CreerString(AParametres.Noeud, u"IDRequeteEnCours", identifiant);
}

void TRequeteHttpConsultationDecalee::OublierAbandonnes() {
  const TDateTime limite = Now() - static_cast<double>(cSecondesOubli) / 86400.0;
  for (auto it = FTraitementsEnCours.begin(); it != FTraitementsEnCours.end();) {
    if (it->second.DerniereDemande < limite && !(it->second.EnCours && TraitementActif(*it->second.EnCours)))
      it = FTraitementsEnCours.erase(it);
    else
      ++it;
  }
}

bool TRequeteHttpConsultationDecalee::FairePlace(uint32_t ASession, TypeGenreEspace AEspace, uint32_t AUtilisateur) {
  for (;;) {
    // The session's works are neighbours in the key's order.
    size_t nombre = 0;
    auto oubliable = FTraitementsEnCours.end();
    for (auto it = FTraitementsEnCours.lower_bound({ASession, AEspace, AUtilisateur, Chaine()}); it != FTraitementsEnCours.end() && std::get<0>(it->first) == ASession &&
                            std::get<1>(it->first) == AEspace && std::get<2>(it->first) == AUtilisateur;
         ++it) {
      ++nombre;
      const bool actif = it->second.EnCours && TraitementActif(*it->second.EnCours);
      if (!actif && (oubliable == FTraitementsEnCours.end() || it->second.Rang < oubliable->second.Rang))
        oubliable = it;
    }
    if (nombre < cTraitementsParSession) return true;
    if (oubliable == FTraitementsEnCours.end()) return false;
    FTraitementsEnCours.erase(oubliable);
  }
}

#include "web/JvSvcWPageImpl.h"

#include "foundation/ChiffreurAES128.h"
#include "foundation/Interface.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "shell/I_GestionParametresENT.h"
#include "web/CryptageInternet.h"
#include "web/JvSvcWPage.h"
#include "web/PremieresPagesConnexionENT.h"
#include "web/RessourcesServiceWebENT.h"
#include "web/VlmHttpEnt.h"

namespace {

// The partner's random text: 16 characters, repeated cyclically after the
// identifier's sixteenth character.
constexpr int32_t kLongueurAleas = 16;

using TCreateurJeton = Chaine (*)(const Chaine&, const TypeMarquageXiti&);
using TPremierePage = Chaine (*)(const Chaine&);

struct TypeGenreOperation {
  TypeRessourceENT Ressource;
  TCreateurJeton CreerJeton;
  TPremierePage PremierePage;
};

const TypeGenreOperation kGenres[] = {
    {RessourceENT_Professeurs, VlmHttpEnt::CreerJetonProfesseur, PremierePageConnexionENTProfesseur},
    {RessourceENT_Parents, VlmHttpEnt::CreerJetonResponsable, PremierePageConnexionENTParent},
    {RessourceENT_Eleves, VlmHttpEnt::CreerJetonEleve, PremierePageConnexionENTEleve},
};

TypeMarquageXiti MarquageDe(const TParametresMarquageXITI& AMarquageXITI) {
  TypeMarquageXiti marquage;
  marquage.ID_COLLECTIVITE = AMarquageXITI.ID_COLLECTIVITE;
  marquage.ID_PROJET = AMarquageXITI.ID_PROJET;
  marquage.ID_ETAB = AMarquageXITI.ID_ETAB;
  marquage.ID_PLATEFORME = AMarquageXITI.ID_PLATEFORME;
  marquage.ID_PROFIL = AMarquageXITI.ID_PROFIL;
  marquage.ID_PERSO = AMarquageXITI.ID_PERSO;
  return marquage;
}

Chaine PremierePageDuGenre(const TypeGenreOperation& AGenre, const Chaine& AIdentifiant,
                    const TParametresMarquageXITI& AMarquageXITI) {
  const IPtr<IGestionParametresENT> ent = GestionParametresENT();
  // Without the ENT settings there is no shared password to read the
  // partner with: the call fails rather than answer under an empty key.
  if (!ent) throw Exception(LoadResString(rsServiceWebENTParametresAbsents));
  TChiffreurAES128 chiffreur(ent->GetMotDePasseWebService().GetMotDePasse(), TChiffreurAES128::ModeECB);
  // An identifier that does not decipher, whatever the reason (another
  // password, or a text no partner could have enciphered), names nobody:
  // the kind's error page, answered like a success. A fault would tell the
  // caller what in its text the reader refused.
  const Chaine clair = DecrypterTrameWebService(AIdentifiant, chiffreur);
  Chaine identifiant;
  Chaine aleas;
  Chaine resultat;
  if (!DemelerEtVerifierCle(clair, kLongueurAleas, identifiant, aleas))
    resultat = cErreurAleaENT;
  else if (!ent->GetPublierRessource(AGenre.Ressource))
    resultat = cErreurPublicationENT;
  else
    resultat = AGenre.CreerJeton(identifiant, MarquageDe(AMarquageXITI));
  const Chaine page = AGenre.PremierePage(resultat);
  if (aleas.empty()) aleas = TCryptageInternet::GenererAleas(kLongueurAleas);
  return TCryptageInternet::FluxCrypteStringWebService(MelangerAvecCle(page, aleas), chiffreur);
}

}  // namespace

Chaine IJvSvcWPageImpl::GetPremierePageProfesseur(const Chaine& AIdentifiant,
                                                  const TParametresMarquageXITI& AMarquageXITI) {
  return PremierePageDuGenre(kGenres[OperationJvSvcWPage_GetPremierePageProfesseur], AIdentifiant, AMarquageXITI);
}

Chaine IJvSvcWPageImpl::GetPremierePageParent(const Chaine& AIdentifiant,
                                              const TParametresMarquageXITI& AMarquageXITI) {
  return PremierePageDuGenre(kGenres[OperationJvSvcWPage_GetPremierePageParent], AIdentifiant, AMarquageXITI);
}

Chaine IJvSvcWPageImpl::GetPremierePageEleve(const Chaine& AIdentifiant,
                                             const TParametresMarquageXITI& AMarquageXITI) {
  return PremierePageDuGenre(kGenres[OperationJvSvcWPage_GetPremierePageEleve], AIdentifiant, AMarquageXITI);
}

void IJvSvcWPageImpl::Invoquer(int32_t AOperation, void* const* AArguments, void* AResultat) {
  const Chaine& identifiant = *static_cast<const Chaine*>(AArguments[0]);
  const auto& marquage = *static_cast<const TParametresMarquageXITI*>(AArguments[1]);
  Chaine& resultat = *static_cast<Chaine*>(AResultat);
  switch (AOperation) {
    case OperationJvSvcWPage_GetPremierePageProfesseur:
      resultat = GetPremierePageProfesseur(identifiant, marquage);
      return;
    case OperationJvSvcWPage_GetPremierePageParent:
      resultat = GetPremierePageParent(identifiant, marquage);
      return;
    case OperationJvSvcWPage_GetPremierePageEleve:
      resultat = GetPremierePageEleve(identifiant, marquage);
      return;
  }
  throw Exception(Format(LoadResString(rsServiceWebENTOperationInconnue), {AOperation}));
}

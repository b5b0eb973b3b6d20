// The users base stream the main server sends (tables/users/format-base-
// utilisateurs.md): the users-base file as one size-prefixed block (LiveEdu
// accounts, server profiles, users, groups, assignments, each record with its
// canary), then, when the first input byte's bit 0 is set, the profiles'
// state block.
#include <cstdint>
#include <vector>

#include "datacore/CommandeArticle.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/ExceptionNet.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/CreateurBaseUtilisateurs.h"
#include "tables/users/NetBaseUtilisateurs.h"
#include "tables/communication/TableCP_LiveEdu.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzBaseUtilisateurs {

// The users base as the program makes it; both belong to it.
struct TCoupleUtilisateurs {
  TCoupleUtilisateurs() : Instanciateur(new TCreateurBaseUtilisateurs()) {
    Instanciateur->CreerBase(0, nullptr, BaseXi, Base);
  }
  ~TCoupleUtilisateurs() {
    delete Base;
    delete BaseXi;
  }
  TCoupleUtilisateurs(const TCoupleUtilisateurs&) = delete;
  TCoupleUtilisateurs& operator=(const TCoupleUtilisateurs&) = delete;

  IPtr<TCreateurBaseUtilisateurs> Instanciateur;
  TBaseXiUtilisateurs* BaseXi = nullptr;
  TNetBaseUtilisateurs* Base = nullptr;
};

std::vector<uint8_t> FluxEcrit(const TypeVersion& AVersion, bool AEtatProfils) {
  TCoupleUtilisateurs couple;
  couple.Base->SetVersionDonnees(AVersion, true);
  TBaseXiUtilisateurs* base = couple.BaseXi;

  TypeLiveEdu compte;
  base->LiveEdu()->InitialiserArticle(compte);
  compte.Email = u"eleve@exemple.fr";
  compte.Etat = ELE_Normal;
  const uint32_t liveEdu = base->LiveEdu()->Creer(compte);

  TypeProfilServeur profil;
  base->ProfilsServeur()->InitialiserArticle(profil);
  profil.Nom = u"Serveur";
  profil.PortTcpEcoute = u"49300";
  const uint32_t numeroProfil = base->ProfilsServeur()->Creer(profil);

  TypeGroupeUtilisateurs groupe;
  base->GroupesUtilisateurs()->InitialiserArticle(groupe);
  groupe.Nom = u"Administrateurs";
  groupe.Autorisations = GA_Modif;
  groupe.Droits = {1, 2, 3};
  groupe.NumeroLiveEdu = liveEdu;
  const uint32_t numeroGroupe = base->GroupesUtilisateurs()->Creer(groupe);

  TypeUtilisateur utilisateur;
  base->Utilisateurs()->InitialiserArticle(utilisateur);
  utilisateur.NomUtilisateur = u"Dupont";
  utilisateur.LoginUtilisateur.SetLogin(u"dupont");
  utilisateur.MotDePasse.SetMotDePasse(u"secret");
  utilisateur.NumeroLiveEdu = liveEdu;
  const uint32_t numeroUtilisateur = base->Utilisateurs()->Creer(utilisateur);

  TypeAffectationUtilisateur affectation;
  base->AffectationsUtilisateurs()->InitialiserArticle(affectation);
  affectation.NumeroUtilisateur = numeroUtilisateur;
  affectation.NumeroProfilServeur = numeroProfil;
  affectation.NumeroGroupeUtilisateurs = numeroGroupe;
  base->AffectationsUtilisateurs()->Creer(affectation);

  TBytesStream flux;
  TBinaryFormatterWithSize formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  IPtr<IResultat> erreur;
  couple.Base->Ecrire(&formateur, nullptr, erreur, nullptr);
  if (AEtatProfils) couple.Base->EcrireEtatProfils(&formateur);
  return flux.Bytes();
}

}  // namespace FuzzBaseUtilisateurs

namespace FuzzBaseUtilisateurs {

void InitialiserCible() {}

void EcrireGraines() {
  TCoupleUtilisateurs couple;
  const TypeVersion actuelle = couple.Base->GetVersionProgramme();
  const TypeVersion ancienne = Type_ProduitMorvaneKelsa::CreerVersion({3, 0, 0, 1}, u"VIRAMEL");
  for (bool etat : {false, true}) {
    std::vector<uint8_t> graine{static_cast<uint8_t>(etat ? 1 : 0)};
    const std::vector<uint8_t> flux = FluxEcrit(actuelle, etat);
    graine.insert(graine.end(), flux.begin(), flux.end());
    Fuzz::EcrireGraine(etat ? "flux-etat-profils" : "flux", graine);
  }
  std::vector<uint8_t> graine{0};
  const std::vector<uint8_t> flux = FluxEcrit(ancienne, false);
  graine.insert(graine.end(), flux.begin(), flux.end());
  Fuzz::EcrireGraine("flux-3.0.0", graine);
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  TCoupleUtilisateurs couple;
  TBytesStream flux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  TBinaryFormatterWithSize formateur(TEncoding::UTF8(), true, &flux, false, nullptr);
  IPtr<IResultat> erreur;
  // A read that fails raises the EExceptionNet family (an abandon, the
  // wrong product name); smaller faults come back in the result.
  bool lu = false;
  Fuzz::Tolerer({EExceptionNet::StaticClass()}, [&] {
    couple.Base->LireDepuisFluxAgglomere(&formateur, nullptr, erreur);
    lu = true;
  });
  // The state block: "décalage" (EExceptionLectureStream), or a short
  // stream (EReadError).
  if (lu && (AOctets[0] & 1) != 0)
    Fuzz::Tolerer({EExceptionNet::StaticClass(), EReadError::StaticClass()},
                  [&] { couple.Base->LireEtatProfils(&formateur); });
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"base_utilisateurs", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzBaseUtilisateurs

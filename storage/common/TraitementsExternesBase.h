#pragma once
// What a loaded product base asks of the layers above storage: the domain
// layer (week state and display settings, infirmary, absence grid, current
// teacher, guardians), the link (control of the external files after a
// load), the verification layer (splitting shared logins, the web audiences
// after a load) and the user interface (messages, the save dialog). Each of those layers registers its
// object in the extension registry under the interface's GUID when the
// program starts; a layer that is not registered is not called. The web
// server has no user interface: its messages go to the event journal.
// Main thread only.
#include <cstdint>

#include "foundation/I_Resultat.h"
#include "foundation/Interface.h"
#include "platform/Texte.h"

class IProgression;
class TBaseXi;
class TBaseXiTrv;
class TNetBase;
struct TypeVersion;

class ITraitementsDomaineBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{F594011E-6A7E-4BCF-A04E-4015E6AD041A}"_guid;
  // Prepares the infirmary data of a base.
  virtual void PreparerInfirmerie(TBaseXi* ABaseXi) = 0;
  // Resets the program-wide infirmary settings to their defaults.
  virtual void ReinitialiserInfirmerie() = 0;
  // Clears the cached absence grid of the 52 weeks (nothing when AConserver).
  virtual void ViderGrilleAbsences(bool AConserver) = 0;
  // Sets the current teacher (0 clears it).
  virtual void SetProfesseurCourant(uint32_t ANumeroProfesseur) = 0;
  // The guardians' treatment after a load.
  virtual void TraitementApresChargementResponsables(TBaseXi* ABaseXi) = 0;

 protected:
  ~ITraitementsDomaineBase() = default;
};

// The product layer's hook of base initialisation: its week state follows
// every base prepared in memory, and the published base also resets the
// display settings and the list-column catalogue.
class IInitialisationBaseDomaine : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{B51B4CCD-7020-4DCF-B8E2-6882B367934E}"_guid;
  virtual void SurInitialisationBaseXi(TBaseXi* ABaseXi) = 0;
  virtual void ReinitialiserOptionsAffichage() = 0;

 protected:
  ~IInitialisationBaseDomaine() = default;
};

class IControleFichiersExternesBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3C36F0B5-769C-4BA9-91AA-2A104FE22014}"_guid;
  // Control of the loaded base's external data; AProgression may be nil.
  virtual void ControlerFichiersExternes(TBaseXi* ABaseXi, IProgression* AProgression) = 0;

 protected:
  ~IControleFichiersExternesBase() = default;
};

class IVerificationsApresChargement : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{5B31DCBF-93BA-42FB-8613-9075D7BB1217}"_guid;
  // Splits a login record referenced by several persons into one per person.
  virtual void DupliquerLAuthentifiant(uint32_t ANumeroAuthentifiant, TBaseXiTrv* ABaseXiTrv) = 0;
  // The treatments after load of the audience relations of web news and of
  // web events, given the version of the file read: the accounts of what
  // they deleted go under AErreurMere (made on the first one).
  virtual void TraitementApresChargementActualitesPublic(const TypeVersion& AVersionLue, TNetBase* ANetBase,
                                                         IPtr<IErreur>& AErreurMere) = 0;
  virtual void TraitementApresChargementEvenementsPublic(const TypeVersion& AVersionLue, TNetBase* ANetBase,
                                                         IPtr<IErreur>& AErreurMere) = 0;

 protected:
  ~IVerificationsApresChargement() = default;
};

// What the save dialog is opened with.
struct TypeDialogueEnregistrement {
  Chaine Titre;
  Chaine NomFichier;
  Chaine RepertoireInitial;
  Chaine Filtre;
  // Given to a chosen name that has none (with its dot).
  Chaine Extension;
};

enum class TypeReponseQuestion : uint8_t { Oui, Non, Annuler };

class IInterfaceUtilisateurBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D1037B8C-9BA8-4161-8624-0A457AE8FE59}"_guid;
  virtual void AfficherMessage(const Chaine& ATitre, const Chaine& ATexte) = 0;
  // False when the user cancels; ANom receives the chosen full name.
  virtual bool ChoisirFichierEnregistrement(const TypeDialogueEnregistrement& ADialogue, Chaine& ANom) = 0;
  virtual TypeReponseQuestion Demander(const Chaine& AQuestion) = 0;

 protected:
  ~IInterfaceUtilisateurBase() = default;
};

// The calls, each doing nothing when its layer is not registered.
namespace TraitementsExternesBase {

void PreparerInfirmerie(TBaseXi* ABaseXi);
void ReinitialiserInfirmerie();
void ViderGrilleAbsences(bool AConserver);
void SetProfesseurCourant(uint32_t ANumeroProfesseur);
void TraitementApresChargementResponsables(TBaseXi* ABaseXi);
void SurInitialisationBaseXi(TBaseXi* ABaseXi);
void ReinitialiserOptionsAffichage();
void ControlerFichiersExternes(TBaseXi* ABaseXi, IProgression* AProgression);
// False when no verification layer is registered (nothing was split).
bool DupliquerLAuthentifiant(uint32_t ANumeroAuthentifiant, TBaseXiTrv* ABaseXiTrv);
// The news audiences' treatment, then the events', with one tree of
// accounts that nobody reads: it is released once both have run.
void TraitementApresChargementPublics(const TypeVersion& AVersionLue, TNetBase* ANetBase);

// Shown by the user interface; without one, written to the event journal
// (category "Base", priority "Informations"), or nowhere without journal.
void AfficherMessage(const Chaine& ATitre, const Chaine& ATexte);
// Without user interface: false (nobody to choose a name).
bool ChoisirFichierEnregistrement(const TypeDialogueEnregistrement& ADialogue, Chaine& ANom);
// Without user interface: Non (nothing is replaced unasked).
TypeReponseQuestion Demander(const Chaine& AQuestion);

}  // namespace TraitementsExternesBase

#pragma once
// What the services of the people who hold one contact row and their own
// credential rows (pupils, teachers, staff, guardians, inspectors, internship
// masters) do alike with them: the person row keeps only the numbers; the
// rows themselves change through the contact and credentials services, and
// a missing contact row or CAS credential is created on first need. Each
// routine works in its caller's transaction and writes the person row
// through the caller (AEcrire) when one of its numbers changed. Logins reach these routines scrambled only.
// Main thread only.
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/I_Resultat.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"
#include "services/interfaces/Type_OptionOperationTableau.h"

class IServiceAuthentifiant;
class IServiceCoordonnees;
class TRequetesAuthentifiant;
class TXiClientServeur_;
class TXiAuthentifiant;
class TXiCoordonnees;
struct TypeCoordonnees;
struct TypeLoginCrypte;
enum TypeGenreAuthentifiant : uint8_t;

// The person's contact row changed: AExistant (contact service, number)
// when ANumeroCoordonnees designates a live row of ACoordonnees; otherwise
// a record of the table's defaults completed by ANouveau created through
// the service, its number put in ANumeroCoordonnees, then AEcrire.
void ModifierCoordonneesDetenues(TXiCoordonnees& ACoordonnees, IServiceCoordonnees& AService,
                                 uint32_t& ANumeroCoordonnees,
                                 const std::function<void(IServiceCoordonnees&, uint32_t)>& AExistant,
                                 const std::function<void(TypeCoordonnees&)>& ANouveau,
                                 const std::function<void()>& AEcrire);

// The e-mail address always goes through the contact service's
// ModifierEmail, so that its rule on the e-mail consent applies to a new row
// too: a person without live contact row first gets an empty one of the
// table's defaults (its number put in ANumeroCoordonnees, then AEcrire).
void ModifierEmailDetenu(TXiCoordonnees& ACoordonnees, IServiceCoordonnees& AService, uint32_t& ANumeroCoordonnees,
                         const Chaine& AEmail, bool ACorrDefautEmailAutorise, const std::function<void()>& AEcrire);

// The mobile of the contact row given to the contact service whole: the
// stored dialling code with a new number, or the stored number with a new
// dialling code.
void ModifierNumeroPortable(IServiceCoordonnees& AService, const TXiCoordonnees& ACoordonnees,
                            uint32_t ANumeroCoordonnees, const Chaine& ANumero);
void ModifierIndicatifPortable(IServiceCoordonnees& AService, const TXiCoordonnees& ACoordonnees,
                               uint32_t ANumeroCoordonnees, const Chaine& AIndicatif);

// A new credential of the genre for the person named ANom, APrenom, of the
// population of ARequetes (its connection genre): a login unique for the
// genre, the genre's initial password; its number. Not for CAS, whose
// identity only the CAS server gives.
uint32_t CreerAuthentifiantInitial(IServiceAuthentifiant& AService, TRequetesAuthentifiant& ARequetes,
                                   TypeGenreAuthentifiant AGenre, const Chaine& ANom, const Chaine& APrenom);

// The person's CAS login: set on his live CAS credential
// (ANumeroAuthentifiantCAS), or a CAS credential of his population holding
// it created, its number put in ANumeroAuthentifiantCAS, then AEcrire.
void ModifierLoginCASDetenu(IServiceAuthentifiant& AService, TRequetesAuthentifiant& ARequetes,
                            uint32_t& ANumeroAuthentifiantCAS, const TypeLoginCrypte& ALogin,
                            const std::function<void()>& AEcrire);

// The array form of a change of the holders' credentials (logins drawn or
// generated, random passwords), the same for every population:
// AChangement (holder) for each of ANumeros, first to last, in a
// modification partial result over the holders' table ADetenteurs, each holder
// changed counted as one success, a failure recorded under AOption.
IPtr<IResultat> TableauAuthentifiantsDetenteurs(TXiClientServeur_& ADetenteurs, TOpenArray<uint32_t> ANumeros,
                                                TypeOptionOperationTableau AOption,
                                                const std::function<void(uint32_t)>& AChangement);
// A whole-row change of a person that moves his credential fields from the
// stored credentials to the model's. Each move asks the credentials service
// (FaireSurChangement), which deletes the stored credential; that deletion
// re-equips its holder, the person himself, whose row still points at it,
// with a fresh initial credential, and the row then written with the model
// would leave that one held by no one. Such credentials are noted, and
// deleted once the person's row holds the model.
class TChangementAuthentifiantsDetenus {
 public:
  TChangementAuthentifiantsDetenus(IServiceAuthentifiant& AService, TXiAuthentifiant& AAuthentifiants);

  // The field moves from AStocke to AModele; AChampApres reads the field of
  // the person's stored row once the move is made.
  void Changer(uint32_t AStocke, uint32_t AModele, const std::function<uint32_t()>& AChampApres);
  // After the person's row is written: the credentials the moves gave him,
  // now held by no one, deleted through the credentials service.
  void SupprimerDelaisses();

 private:
  IServiceAuthentifiant& FService;
  TXiAuthentifiant& FAuthentifiants;
  std::vector<uint32_t> FDelaisses;
};

#pragma once
// The name forms of people and the common display interface of any kind of
// person (pupil, teacher, staff member, guardian, inspector, internship master,
// company contact): the messaging code shows a person through it without
// knowing the table that holds him.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

// How a person's name is written. Travels as one byte: keep the order.
enum TypeModeNomEtPrenom : uint8_t {
  MNP_Nom,
  MNP_Civ_Nom,
  MNP_Prenom,
  MNP_Nom_Prenom,
  MNP_Civ_Nom_Prenom,
  MNP_Nom_IPrenom,
  MNP_Civ_Nom_IPrenom,
  MNP_INom_IPrenom,
  MNP_IPrenom_Nom,
  MNP_Civ_IPrenom_Nom,
  MNP_Prenom_Nom,
  MNP_Civ_Prenom_Nom,
  MNP_1er_Prenom,
  MNP_2eme_Prenom,
  MNP_3eme_Prenom,
  MNP_Prenoms,
  MNP_Nom_Prenoms,
  MNP_Civ_Nom_Prenoms,
  MNP_Nom_PremierPrenomFormatte,
  MNP_PremierPrenomFormatte_Nom,
  MNP_1er_PrenomFormatte
};
static_assert(sizeof(TypeModeNomEtPrenom) == 1);

// Every operation takes the person's article number; a person that does not
// exist gives the empty text.
class IRequetesVisuIndividuMessage : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6F0B2C84-51D7-4E39-A0C2-8E4D17B5F3A6}"_guid;
  virtual Chaine GetCivilite(uint32_t ANumero) = 0;
  virtual Chaine GetNom(uint32_t ANumero, TypeModeNomEtPrenom AMode) = 0;
  virtual Chaine GetAdresse1(uint32_t ANumero) = 0;
  virtual Chaine GetAdresse2(uint32_t ANumero) = 0;
  virtual Chaine GetAdresse3(uint32_t ANumero) = 0;
  virtual Chaine GetAdresse4(uint32_t ANumero) = 0;
  virtual Chaine GetCodePostal(uint32_t ANumero) = 0;
  virtual Chaine GetVille(uint32_t ANumero) = 0;
  virtual Chaine GetCodeDepartement(uint32_t ANumero) = 0;
  virtual Chaine GetPays(uint32_t ANumero) = 0;

 protected:
  ~IRequetesVisuIndividuMessage() = default;
};

class TRequetesVisuCoordonnees;

namespace RequetesVisu_Individu {

// The parts of an address that the display interface gives.
enum class TypePartieAdresse : uint8_t {
  Adresse1,
  Adresse2,
  Adresse3,
  Adresse4,
  CodePostal,
  Ville,
  CodeDepartement,
  Pays
};
// That part of the address of the contact-details row (of the blank row when
// the number designates none).
Chaine PartieAdresse(TRequetesVisuCoordonnees& ARequetes, uint32_t ANumeroCoordonnees, TypePartieAdresse APartie);

// Characters below 33 removed at both ends.
Chaine Rogner(const Chaine& ATexte);
// The first character of the text upper-cased, empty for an empty text.
Chaine Initiale(const Chaine& ATexte);

// The name of an adult (inspectors, staff, teachers, former teachers,
// guardians, internship masters, company contacts): ACivilite is the
// civility text (empty for none). Always trimmed; empty above the last form.
Chaine NomAdulteSelonMode(const Chaine& ACivilite, const Chaine& ANom, const Chaine& APrenom,
                          TypeModeNomEtPrenom AMode);
// The name of a pupil (no civility; the three first names). Trimmed.
Chaine NomEleveSelonMode(const Chaine& ANom, const Chaine& APrenom, const Chaine& APrenom2, const Chaine& APrenom3,
                         TypeModeNomEtPrenom AMode);
// The name of a former pupil (surname and first name only). Not trimmed.
Chaine NomEleveHistoriqueSelonMode(const Chaine& ANom, const Chaine& APrenom, TypeModeNomEtPrenom AMode);
// The first name as pupils' forms 18 and 19 write it: its first word (a
// space at the fourth position or later ends it), capital at its start and
// after a hyphen, small letters elsewhere.
Chaine PrenomFormatte(const Chaine& APrenom);

}  // namespace RequetesVisu_Individu

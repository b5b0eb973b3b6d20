#pragma once
// Post-read converter of the grades bases below 20, whose courses kept
// their class, group and room inline. While the courses are read, each one
// that names a class or a group leaves an entry (its class, group and room
// label) under its ident; once the whole base is read, each entry becomes
// links between the course and those resources through the course
// resources' service. A failing call does not end the pass: the other links
// of the course and the later courses are still made, and each failure is
// kept in the converter's error result (Erreur). Main thread only.
#include <cstdint>
#include <unordered_map>

#include "foundation/DictionnaireConvertisseurs.h"
#include "foundation/I_Resultat.h"
#include "foundation/ObjetInterfacable.h"
#include "platform/Texte.h"

class TBaseXiTrv;

// What an old course named, by article number (the room by its label).
struct TypeRessourcesCoursVLMLues {
  uint32_t NoClasse;
  uint32_t NoGroupe;
  Chaine LibelleSalle;
};

class TConvertisseurCoursVLMAvantTarvik : public TObjetInterfacable, public IConvertisseurPostLecture {
  MK_CLASSE(TConvertisseurCoursVLMAvantTarvik);

 public:
  // Its name in the base's converter dictionary (spelled so).
  static constexpr const char16_t* cNom = u"ConversionRessourcesCoursVLMAvantTarvi";

  explicit TConvertisseurCoursVLMAvantTarvik(TBaseXiTrv* ABaseXi);

  // Records the resources of the course AIdentCours; nothing when neither a
  // class nor a group is named (the room label alone is dropped). A second
  // entry for the same ident raises EListError "Doublons non autorisés".
  void AjouterRessources(uint32_t AIdentCours, uint32_t ANoClasse, const Chaine& ALibelleSalle, uint32_t ANoGroupe);
  // For each entry whose course still exists: its class link, its group
  // link, its room link by label, each only when named. A call that raises
  // adds one sub-error (the course's ident and the message) to Erreur and
  // the pass goes on; when the service itself cannot be had, that is the
  // one sub-error and nothing is linked.
  void TraiterPostLecture() override;

  const std::unordered_map<uint32_t, TypeRessourcesCoursVLMLues>& Entrees() const { return FEntrees; }
  // Nil when every link was made; otherwise an error "Liens des cours avec
  // leurs ressources non créés" with one sub-error per failure.
  const IPtr<IResultat>& Erreur() const { return FErreur; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TBaseXiTrv* FBaseXi;  // not owned
  std::unordered_map<uint32_t, TypeRessourcesCoursVLMLues> FEntrees;
  IPtr<IResultat> FErreur;
};

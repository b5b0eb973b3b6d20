#pragma once
// TMKTraductionEditeur: a help or notice box described as a component: its
// rich text (RTF), page settings and title, and the kind of box that shows
// it (a bare editor frame, a general box, an information box, a
// confirmation box or the assistant's box), with the kinds allowed and the
// buttons of each. Its description is stored in the text form of a
// component ("DFM" resources, LecteurDescription.h) and read back with
// ChargerDepuisRessource; a description that cannot be read is said in the
// event journal and changes nothing. The component owns its presentation:
// free-standing, the box is a window of its own; embedded, the presentation
// fills the component. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/kit/BoutonsDialogue.h"
#include "ui/kit/Cadres.h"
#include "ui/kit/MKSkinCadreEditeur.h"

class TMKCustomBoiteDeDialogue;

// Whether a kind of box may show the text, and its buttons.
struct TEditeurPossible {
  bool Possible = false;
  TMKBDBoutons Boutons;
};

class TMKTraductionEditeur : public TMKSkinFrame {
  MK_CLASSE(TMKTraductionEditeur);

 public:
  // Embedded in AOwner (a control: the presentation fills the component).
  explicit TMKTraductionEditeur(TComponent* AOwner);
  // AIndependant: the box is a window of its own; ASkinData (nil: none)
  // dresses the presentation.
  TMKTraductionEditeur(TComponent* AOwner, bool AIndependant, TMKbsSkinData* ASkinData);
  ~TMKTraductionEditeur() override;

  // Reads the "DFM" resource ANom of the program's resources into the
  // component (its name, then its properties in their stored order). False,
  // with a line of the event journal, when there is none or it cannot be
  // read; the component is then left as it was.
  bool ChargerDepuisRessource(const Chaine& ANom);
  // The same from a description's bytes; ASource names it in the journal.
  bool ChargerDepuisTexte(std::string_view AOctets, const Chaine& ASource);

  const TMKEnTetePage& Header() const { return FHeader; }
  void SetHeader(const TMKEnTetePage& AHeader);
  // The RTF bytes.
  std::string RTF() const { return FRTF; }
  void SetRTF(const std::string& ARTF);
  // The RTF as text of code page 1252.
  Chaine TexteRiche() const;
  void SetTexteRiche(const Chaine& ATexte);
  Chaine Titre() const { return FTitre; }
  void SetTitre(const Chaine& ATitre);
  // The presentation's client size.
  int32_t LargeurEditeur() const;
  int32_t HauteurEditeur() const;
  void SetLargeurEditeur(int32_t ALargeur);
  void SetHauteurEditeur(int32_t AHauteur);
  // Indexes 0 to 4 of TMKTypeEditeur (Aucun, Boite, Information,
  // Confirmation, Aide); nil outside. Writing another index does nothing.
  const TEditeurPossible* EditeurPossible(int32_t AIndex) const;
  void SetEditeurPossible(int32_t AIndex, const TEditeurPossible& AEditeur);
  TMKTypeEditeur TypeCourant() const { return FTypeCourant; }
  // A kind that is not possible (MKAucun always is) changes nothing.
  void SetTypeCourant(TMKTypeEditeur AType);

  bool Independant() const { return FIndependant; }
  // The box that presents the text (nil for a bare frame), and the current
  // editor frame.
  TMKCustomBoiteDeDialogue* Boite() const { return FBoite; }
  TMKSkinCadreEditeur* CadreCourant() const { return FCadre; }
  // The bare frame or the box.
  TWinControl* Presentation() const;

 private:
  void Initialiser();
  void VerifierType();
  void AppliquerHeader();
  void LibererPresentation();

  bool FIndependant = false;
  TMKEnTetePage FHeader;
  std::string FRTF;
  Chaine FTitre;
  TEditeurPossible FEditeurs[5];
  TMKTypeEditeur FTypeCourant = MKAucun;
  // The kind whose presentation exists (-1 before the first one).
  int32_t FTypePresentation = -1;
  TMKModeEditeur FMode = MKMVisualisation;
  TMKSkinCadreEditeur* FCadreSeul = nullptr;
  TMKCustomBoiteDeDialogue* FBoite = nullptr;
  TMKSkinCadreEditeur* FCadre = nullptr;
  bool FCollecte = false;
};

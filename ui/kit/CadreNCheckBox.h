#pragma once
// TFrameNCheckBox: the content frame of the message boxes: from top to
// bottom a bold message title, the message text, a bold question title, the
// question text, a panel of extra controls (check boxes, radio buttons and
// push buttons added by name, each with an indentation level) and a check
// box at the bottom. Each text shows only when not empty. The frame is
// Largeur wide (the frame follows Largeur, so that a measured width widens
// the box) and as high as its content between HauteurMin and HauteurMax;
// taller content scrolls behind a vertical scroll bar at the right.
//
// TMKCustomNCheckBox: what a box drives its frame through (the check-box
// boxes own one and expose it as INCheckBoxable): every change lays the
// frame out again and gives the box the frame's size. On a box whose frame
// is of another class, reading gives an empty text, 0 or false and writing
// does nothing. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Guid.h"
#include "platform/Texte.h"
#include "ui/kit/Cadres.h"

class TControl;
class TMKbsSkinData;
class TMKbsSkinScrollBar;
class TMKCustomBoiteDeDialogue;
class TMKSkinCheckBox;
class TMKCustomCBRB;

using TEvenementClic = std::function<void()>;

class TFrameNCheckBox : public TMKFrame {
  MK_CLASSE(TFrameNCheckBox);

 public:
  explicit TFrameNCheckBox(TComponent* AOwner);
  ~TFrameNCheckBox() override;
  // The class function the dialog base makes the frame with.
  static TMKCustomFrame* Classe(TComponent* AOwner, TMKbsSkinData* ASkinData);

  // Writing the same value does nothing; another one is stored, the texts
  // applied and the frame laid out.
  Chaine TitreMessage() const { return FTitreMessage; }
  void SetTitreMessage(const Chaine& ATexte);
  Chaine TexteMessage() const { return FTexteMessage; }
  void SetTexteMessage(const Chaine& ATexte);
  Chaine TitreQuestion() const { return FTitreQuestion; }
  void SetTitreQuestion(const Chaine& ATexte);
  Chaine TexteQuestion() const { return FTexteQuestion; }
  void SetTexteQuestion(const Chaine& ATexte);
  Chaine TexteCheckBoxBas() const { return FTexteCheckBoxBas; }
  // Also sets the bottom check box's font size to 9.
  void SetTexteCheckBoxBas(const Chaine& ATexte);

  // Writing the same value does nothing; another one: widths, texts and
  // layout.
  int32_t Largeur() const { return FLargeur; }
  void SetLargeur(int32_t ALargeur);
  int32_t HauteurMin() const { return FHauteurMin; }
  void SetHauteurMin(int32_t AHauteur);
  int32_t HauteurMax() const { return FHauteurMax; }
  void SetHauteurMax(int32_t AHauteur);

  // The extra controls. ANom empty: the caption is the name. APosition
  // negative or beyond the end appends, else inserts there. A check box or
  // radio button is indented by 8 x ANiveau; AOnClick may be empty.
  TControl* AjouterUneCheckBox(const Chaine& ATexte, int32_t ANiveau, const Chaine& ANom, int32_t APosition,
                               bool AChecked, TEvenementClic AOnClick);
  TControl* AjouterUnRadioButton(const Chaine& ATexte, int32_t ANiveau, const Chaine& ANom, int32_t APosition,
                                 bool AChecked, TEvenementClic AOnClick);
  TControl* AjouterUnBouton(const Chaine& ATitre, const Chaine& ANom, int32_t APosition, TEvenementClic AOnClick);
  // Frees the named control, whatever its kind; the others keep their
  // places until the next layout. An unknown name changes nothing.
  void Supprimer(const Chaine& ANom);
  // The named control, nil when none.
  TControl* Controle(const Chaine& ANom) const;
  // The added controls that are visible; the name of the n-th (from 1) of
  // them, empty when fewer are visible.
  int32_t NbCheckBox() const;
  Chaine NomCheckBox(int32_t ANumero) const;
  // The added controls in their order (none: the list is absent).
  int32_t NombreControles() const { return FListe ? static_cast<int32_t>(FListe->size()) : 0; }
  bool ListePresente() const { return FListe != nullptr; }

  // Lays the frame out (the stacking of the added controls first).
  void Disposer();
  // How many layouts ran (for the tests of unchanged writings).
  int32_t NombreDispositions() const { return FNombreDispositions; }

  TControl* LabelTitreMessage() const;
  TControl* LabelMessage() const;
  TControl* LabelTitreQuestion() const;
  TControl* LabelMessageQuestion() const;
  TWinControl* PanelMessages() const { return FPanelMessages; }
  TWinControl* PanelCheckBox() const { return FPanelCheckBox; }
  TMKSkinCheckBox* CheckBoxBas() const { return FCheckBoxBas; }
  TMKbsSkinScrollBar* ScrollBar() const { return FScrollBar; }

 private:
  class TLabelMessage;
  struct TEntree {
    Chaine Nom;
    TControl* Controle = nullptr;
  };
  TControl* Ajouter(TControl* AControle, int32_t ANiveau);
  // A check box or radio button set up as the frame's (wrapping, the
  // frame's font, its state, click and caption), then inserted.
  TControl* AjouterCaseOuRadio(TMKCustomCBRB* AControle, TMKCustomSkinnable& ASuiveur, const Chaine& ATexte,
                               int32_t ANiveau, const Chaine& ANom, int32_t APosition, bool AChecked,
                               TEvenementClic AOnClick);
  // AControle under ANom at APosition of the list (at the end when out of
  // it), the frame laid out again.
  TControl* Inserer(TControl* AControle, const Chaine& ANom, int32_t APosition);
  void AppliquerLargeurs();
  void AppliquerTextes();
  void Empiler();
  void EcrireTexte(Chaine& AChamp, const Chaine& ATexte);
  const TEntree* Entree(const Chaine& ANom) const;

  TMKbsSkinScrollBar* FScrollBar = nullptr;
  TWinControl* FPanelMessages = nullptr;
  TLabelMessage* FLabels[4] = {};
  TWinControl* FPanelCheckBox = nullptr;
  TMKSkinCheckBox* FCheckBoxBas = nullptr;
  std::unique_ptr<std::vector<TEntree>> FListe;
  int32_t FLargeur = 418;
  int32_t FHauteurMin = 118;
  int32_t FHauteurMax = 418;
  Chaine FTitreMessage;
  Chaine FTexteMessage;
  Chaine FTitreQuestion;
  Chaine FTexteQuestion;
  Chaine FTexteCheckBoxBas;
  int32_t FNombreDispositions = 0;
};

// What the check-box boxes expose of their frame.
class INCheckBoxable {
 public:
  static constexpr TGUID IID = "{AD9A1CDA-A97F-4F4F-8E42-B47B917A2C1F}"_guid;
  virtual Chaine GetTexteMessage() const = 0;
  virtual Chaine GetTexteQuestion() const = 0;
  virtual Chaine GetTexteCheckBoxBas() const = 0;
  virtual Chaine GetTitreMessage() const = 0;
  virtual Chaine GetTitreQuestion() const = 0;
  virtual void SetTexteMessage(const Chaine& ATexte) = 0;
  virtual void SetTexteQuestion(const Chaine& ATexte) = 0;
  virtual void SetTexteCheckBoxBas(const Chaine& ATexte) = 0;
  virtual void SetTitreMessage(const Chaine& ATexte) = 0;
  virtual void SetTitreQuestion(const Chaine& ATexte) = 0;
  virtual bool GetCheckBoxBasChecked() const = 0;
  virtual void SetCheckBoxBasChecked(bool AChecked) = 0;
  virtual bool GetCheckBoxChecked(const Chaine& ANom) const = 0;
  virtual bool GetCheckBoxEnabled(const Chaine& ANom) const = 0;
  virtual int32_t GetRadioButtonGroupe(const Chaine& ANom) const = 0;
  virtual TEvenementClic GetCheckBoxOnClick(const Chaine& ANom) const = 0;
  virtual void SetCheckBoxChecked(const Chaine& ANom, bool AChecked) = 0;
  virtual void SetCheckBoxEnabled(const Chaine& ANom, bool AEnabled) = 0;
  virtual void SetRadioButtonGroupe(const Chaine& ANom, int32_t AGroupe) = 0;
  virtual void SetCheckBoxOnClick(const Chaine& ANom, TEvenementClic AOnClick) = 0;
  virtual int32_t GetNbCheckBox() const = 0;
  virtual Chaine GetNomCheckBox(int32_t ANumero) const = 0;
  virtual void SetHauteurMin(int32_t AHauteur) = 0;
  virtual int32_t GetHauteurMin() const = 0;
  virtual void SetHauteurMax(int32_t AHauteur) = 0;
  virtual int32_t GetHauteurMax() const = 0;
  virtual void SetLargeur(int32_t ALargeur) = 0;
  virtual int32_t GetLargeur() const = 0;
  virtual void AjouterUneCheckBox(const Chaine& ATexte, int32_t ANiveau, const Chaine& ANom, int32_t APosition,
                                  bool AChecked, TEvenementClic AOnClick) = 0;
  virtual void AjouterUnRadioButton(const Chaine& ATexte, int32_t ANiveau, const Chaine& ANom, int32_t APosition,
                                    bool AChecked, TEvenementClic AOnClick) = 0;
  virtual void AjouterUnBouton(const Chaine& ATitre, const Chaine& ANom, int32_t APosition,
                               TEvenementClic AOnClick) = 0;
  virtual void SupprimerUneCkeckBox(const Chaine& ANom) = 0;
  virtual void SupprimerUnRadioButton(const Chaine& ANom) = 0;

 protected:
  ~INCheckBoxable() = default;
};

class TMKCustomNCheckBox final : public INCheckBoxable {
 public:
  // ABoite: not owned.
  explicit TMKCustomNCheckBox(TMKCustomBoiteDeDialogue* ABoite) : FParent(ABoite) {}
  ~TMKCustomNCheckBox() = default;

  // The box's frame when it is a TFrameNCheckBox, else nil.
  TFrameNCheckBox* Cadre() const;

  Chaine GetTexteMessage() const override;
  Chaine GetTexteQuestion() const override;
  Chaine GetTexteCheckBoxBas() const override;
  Chaine GetTitreMessage() const override;
  Chaine GetTitreQuestion() const override;
  void SetTexteMessage(const Chaine& ATexte) override;
  void SetTexteQuestion(const Chaine& ATexte) override;
  void SetTexteCheckBoxBas(const Chaine& ATexte) override;
  void SetTitreMessage(const Chaine& ATexte) override;
  void SetTitreQuestion(const Chaine& ATexte) override;
  bool GetCheckBoxBasChecked() const override;
  // Only checks or unchecks the bottom check box.
  void SetCheckBoxBasChecked(bool AChecked) override;
  // Check boxes and radio buttons, by name; an unknown name reads false, 0
  // or an empty handler and writes nothing. The group: radio buttons only.
  bool GetCheckBoxChecked(const Chaine& ANom) const override;
  bool GetCheckBoxEnabled(const Chaine& ANom) const override;
  int32_t GetRadioButtonGroupe(const Chaine& ANom) const override;
  TEvenementClic GetCheckBoxOnClick(const Chaine& ANom) const override;
  void SetCheckBoxChecked(const Chaine& ANom, bool AChecked) override;
  void SetCheckBoxEnabled(const Chaine& ANom, bool AEnabled) override;
  void SetRadioButtonGroupe(const Chaine& ANom, int32_t AGroupe) override;
  void SetCheckBoxOnClick(const Chaine& ANom, TEvenementClic AOnClick) override;
  int32_t GetNbCheckBox() const override;
  Chaine GetNomCheckBox(int32_t ANumero) const override;
  void SetHauteurMin(int32_t AHauteur) override;
  int32_t GetHauteurMin() const override;
  void SetHauteurMax(int32_t AHauteur) override;
  int32_t GetHauteurMax() const override;
  void SetLargeur(int32_t ALargeur) override;
  int32_t GetLargeur() const override;
  void AjouterUneCheckBox(const Chaine& ATexte, int32_t ANiveau, const Chaine& ANom, int32_t APosition, bool AChecked,
                          TEvenementClic AOnClick) override;
  void AjouterUnRadioButton(const Chaine& ATexte, int32_t ANiveau, const Chaine& ANom, int32_t APosition,
                            bool AChecked, TEvenementClic AOnClick) override;
  void AjouterUnBouton(const Chaine& ATitre, const Chaine& ANom, int32_t APosition, TEvenementClic AOnClick) override;
  void SupprimerUneCkeckBox(const Chaine& ANom) override;
  void SupprimerUnRadioButton(const Chaine& ANom) override;

 private:
  // The box takes the frame's size.
  void AjusterBoite() const;

  TMKCustomBoiteDeDialogue* FParent;
};

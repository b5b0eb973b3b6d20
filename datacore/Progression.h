#pragma once
// A progress window, as non-visual code drives it: open it, show it, give it
// texts and values while working, ask whether the user interrupted, hide it,
// release it. The window frees itself with the last reference. A screen
// gives one (IInstanciateurProgression); without windows there is none and
// every operation takes a nil progress. Main thread only.
//
// The options byte chooses what the window shows (cOptionProgression*).
// Values are Cardinal: a countdown never goes below 0.
#include <cstdint>

#include "foundation/Interface.h"
#include "platform/Texte.h"

using TypeOptionsProgression = uint8_t;

// Bit n has value 2 to the power n.
inline constexpr TypeOptionsProgression cOptionProgressionBoutonInterrompre = 1;
inline constexpr TypeOptionsProgression cOptionProgressionJaugeInfinie = 2;
inline constexpr TypeOptionsProgression cOptionProgressionDecompte = 4;
inline constexpr TypeOptionsProgression cOptionProgressionLigneInformation = 8;
// The display follows the value at most once every 500 ms.
inline constexpr TypeOptionsProgression cOptionProgressionRafraichissementLimite = 16;
inline constexpr TypeOptionsProgression cOptionProgressionPourcentage = 32;
inline constexpr TypeOptionsProgression cOptionProgressionTexte = 64;
// The text shows maximum - value (not in a countdown).
inline constexpr TypeOptionsProgression cOptionProgressionTexteRestant = 128;

// Operations in the interface's slot order.
class IProgression : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{ABD48861-2A41-47A4-A619-59A86005CFD3}"_guid;
  // True once the window's "&Interrompre" button was pressed.
  virtual bool EstInterrompu() = 0;
  // The main text: the window takes its size and repaints at once.
  virtual void SetTexte(const Chaine& ATexte) = 0;
  virtual void SetTexteInfoProgression(const Chaine& ATexte) = 0;
  // Shown as given (not clamped).
  virtual void SetValeur(uint32_t AValeur) = 0;
  virtual void SetValeurMin(uint32_t AValeur) = 0;
  virtual void SetValeurMax(uint32_t AValeur) = 0;
  // One step of APas: up, or down in a countdown; kept between the minimum
  // and the maximum.
  virtual void Avancer(uint32_t APas) = 0;
  virtual void SetOptions(TypeOptionsProgression AOptions) = 0;
  virtual TypeOptionsProgression GetOptions() = 0;
  // Shows the window without modality, painted at once.
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;

 protected:
  ~IProgression() = default;
};

// Creates progress windows from a text and an options byte.
class IInstanciateurProgression : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6F0B2C51-3D7E-4B9A-8E41-2C9A5D7F1B36}"_guid;
  virtual void CreerProgression(const Chaine& ATexte, TypeOptionsProgression AOptions,
                                IPtr<IProgression>& AProgression) = 0;

 protected:
  ~IInstanciateurProgression() = default;
};

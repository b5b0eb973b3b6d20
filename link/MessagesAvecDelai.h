#pragma once
// The program's two entry routines for message boxes. They call through
// the two routine variables; an empty variable takes its default routine
// on first use. Without windows the default shows no box: the message goes
// to standard error (the terminal of whoever is logging in) and to the
// event journal, then the box's pause keeps the person waiting a moment, as
// the box would, which also slows down anyone trying passwords in a row;
// the answer is the one a box gives when nobody can press a button. With
// windows the kit installs its skinned boxes into the variables when the
// windows open (the kit lies above this layer). Main thread only.
#include <chrono>
#include <cstdint>

#include "platform/Texte.h"

class TControl;

enum TypeGenreBoiteMessage : uint8_t {
  GBM_Alerte = 0,
  GBM_Confirmation = 1,
  GBM_Information = 3,
  GBM_Assistant = 4,
};

// The buttons of a box: flag n is bit n (8: the close button alone).
using TypeBoutonsBoiteMessage = uint8_t;
inline constexpr TypeBoutonsBoiteMessage BM_Oui = 1 << 0;
inline constexpr TypeBoutonsBoiteMessage BM_Non = 1 << 1;
inline constexpr TypeBoutonsBoiteMessage BM_Annuler = 1 << 2;
inline constexpr TypeBoutonsBoiteMessage BM_Fermer = 1 << 3;
inline constexpr TypeBoutonsBoiteMessage BM_Reessayer = 1 << 4;
inline constexpr TypeBoutonsBoiteMessage BM_Reserve = 1 << 5;
inline constexpr TypeBoutonsBoiteMessage BM_OuiPourTous = 1 << 6;
inline constexpr TypeBoutonsBoiteMessage BM_NonPourTous = 1 << 7;

namespace MKMessagesAvecDelai {

// The routine behind AfficherMessageNCheckBox: the entry routine's
// arguments with AMesurerTexte before ALiberer.
using TRoutineAfficherMessageNCheckBox = int32_t (*)(bool AAfficher, const Chaine& AMessage, const Chaine& ATitre,
                                                     TypeGenreBoiteMessage AGenre, TypeBoutonsBoiteMessage ABoutons,
                                                     TControl* AControle, int32_t AEntier1, int32_t AEntier2,
                                                     int32_t AEntier3, bool AMesurerTexte, bool ALiberer);
using TRoutineAfficherMessageAvecDelai = void (*)(const Chaine& AMessage, const Chaine& ATitre, int32_t ADelai,
                                                  TypeGenreBoiteMessage AGenre, TypeBoutonsBoiteMessage ABoutons,
                                                  int32_t AEntier, bool ALiberer);

// Empty at start.
extern TRoutineAfficherMessageNCheckBox RoutineAfficherMessageNCheckBox;
extern TRoutineAfficherMessageAvecDelai RoutineAfficherMessageAvecDelai;

// The answer of a box nobody answered: 1 for GBM_Information and
// GBM_Assistant, 6 for every other kind.
int32_t ReponseParDefaut(TypeGenreBoiteMessage AGenre);

// AMessage titled ATitre (both may be empty); AAfficher off answers the
// kind's default answer and shows nothing; AControle (nil: none) is the
// whole content of a windowed box instead of the texts; the three integers
// are the routine's (every caller passes 0); ALiberer: the box is freed
// before returning. Answers the modal result of the pressed button.
int32_t AfficherMessageNCheckBox(bool AAfficher, const Chaine& AMessage, const Chaine& ATitre,
                                 TypeGenreBoiteMessage AGenre, TypeBoutonsBoiteMessage ABoutons,
                                 TControl* AControle = nullptr, int32_t AEntier1 = 0, int32_t AEntier2 = 0,
                                 int32_t AEntier3 = 0, bool ALiberer = true);
// The same closing by itself after ADelai ms (0: never); answers nothing.
void AfficherMessageAvecDelai(const Chaine& AMessage, const Chaine& ATitre, int32_t ADelai,
                              TypeGenreBoiteMessage AGenre, TypeBoutonsBoiteMessage ABoutons, int32_t AEntier = 0,
                              bool ALiberer = true);

// The default routines without windows (the stand-in above): also what the
// kit's routines do while windows are not open.
int32_t AfficherMessageNCheckBoxSansFenetre(bool AAfficher, const Chaine& AMessage, const Chaine& ATitre,
                                            TypeGenreBoiteMessage AGenre, TypeBoutonsBoiteMessage ABoutons,
                                            TControl* AControle, int32_t AEntier1, int32_t AEntier2,
                                            int32_t AEntier3, bool AMesurerTexte, bool ALiberer);
void AfficherMessageAvecDelaiSansFenetre(const Chaine& AMessage, const Chaine& ATitre, int32_t ADelai,
                                         TypeGenreBoiteMessage AGenre, TypeBoutonsBoiteMessage ABoutons,
                                         int32_t AEntier, bool ALiberer);

// True once the windows installed their boxes (a routine other than the
// stand-in): the screens' callers then show boxes instead of their own
// stand-ins.
bool BoitesFenetrees();

// The pause after each message without windows (two seconds unless
// changed; tests set 0).
std::chrono::milliseconds Pause();
void DefinirPause(std::chrono::milliseconds APause);

}  // namespace MKMessagesAvecDelai

namespace MKMessages {

// True while a box of the family is displayed modally; the connection state
// machine does not restart its server search meanwhile. Answered by the
// routine the kit installs when the windows open (false without windows).
bool MessageAffiche();
using TRoutineMessageAffiche = bool (*)();
extern TRoutineMessageAffiche RoutineMessageAffiche;

}  // namespace MKMessages

#pragma once
// The client's connection settings, kept in the file "Client.cfg"
// (format-client-cfg.md): the data client's remote UDP port, the TCP
// communication's protocol setting and local port, a byte and a flag that
// the client screen owns, and the list of known main servers. The list lives
// in memory as one program-wide TXiServeursIP, nil until the first load.
//
// When no file exists yet and the workstation uses its own settings, those
// of an older installation are imported once from the registry (the
// product's "Client" key of the current user).
//
// Where the file lives: in the program's folder, unless the program runs
// from a drive that is not a fixed disk, where a workstation using its own
// settings reads (and, when the shared folder held no file, writes) its copy
// in the local folder: $MK_DOSSIER_CLIENT_LOCAL when set, else
// "VIRAMEL_TEMP/" under the data root.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/ChaineCourte.h"
#include "platform/Texte.h"

class IGestionClient;
class TMkClient;

// One known main server: 300 bytes, in memory and in the file.
struct TypeServeursIP {
  // Boolean byte: the server is reached from outside the establishment.
  uint8_t HorsEtablissement = 0;
  uint8_t Remplissage1[3] = {};
  // The establishment of a server outside it (0 otherwise).
  uint32_t NumeroEtablissement = 0;
  TypeChaineCourte60 NomMachine;
  // The TCP port as text.
  TypeChaineCourte32 NomPort;
  TypeChaineCourte50 Designation;
  uint8_t Remplissage2[2] = {};
};
static_assert(sizeof(TypeServeursIP) == 300);
static_assert(offsetof(TypeServeursIP, NumeroEtablissement) == 4);
static_assert(offsetof(TypeServeursIP, NomMachine) == 8);
static_assert(offsetof(TypeServeursIP, NomPort) == 130);
static_assert(offsetof(TypeServeursIP, Designation) == 196);

// The known servers, with a cursor. Two orders: by machine name ignoring
// case (index 1, not unique), and by outside flag, establishment, machine
// and port, the two texts ignoring case (index 2, unique).
class TXiServeursIP {
 public:
  // False, nothing added, when a row equal on index 2 is there.
  bool Creer(const TypeServeursIP& AServeur);
  // Replaces the cursor's row; false when there is none or when the new row
  // would equal another on index 2.
  bool ModifierCourant(const TypeServeursIP& AServeur);
  // Deletes the cursor's row; false when there is none. The cursor is then
  // on no row.
  bool SupprimerCourant();
  // The first row (index 2) that the key matches on its first
  // ANombreChamps fields (1 to 4); the cursor goes to it. False, cursor
  // unchanged, when none.
  bool Chercher(const TypeServeursIP& ACle, int32_t ANombreChamps);
  size_t NbArticles() const { return FLignes.size(); }
  // In index-2 order.
  const std::vector<TypeServeursIP>& Lignes() const { return FLignes; }
  // In index-1 order.
  std::vector<TypeServeursIP> LignesParNom() const;
  // The cursor's row; nil when none.
  const TypeServeursIP* Courant() const;

  // -1, 0, 1 over the first ANombreChamps fields of index 2.
  static int32_t ComparerIndex2(const TypeServeursIP& A, const TypeServeursIP& B, int32_t ANombreChamps = 4);

 private:
  std::vector<TypeServeursIP> FLignes;
  // The position of the cursor's row in FLignes; -1 when none.
  std::ptrdiff_t FCourant = -1;
};

namespace ParametresClient {

// The program-wide table; nil until created.
TXiServeursIP* ServeursIP();
// Frees the current table (when any) and creates an empty one.
void CreerServeursIP();
void LibererServeursIP();
// Positions the cursor on the row outside the establishment of that number.
bool ChercherServeurEtablissement(uint32_t ANumeroEtablissement);
// Replaces that row with AServeur, or creates it; true on success.
bool EnregistrerServeurEtablissement(uint32_t ANumeroEtablissement, const TypeServeursIP& AServeur);

// The client screen's program-wide values that take part: the workstation
// uses its own connection settings (True until the screen says otherwise);
// no Client.cfg was in the program's folder when the screen was created;
// the screen byte of the file.
bool ParametresPropres();
void SetParametresPropres(bool AValeur);
bool SansFichierPartage();
void SetSansFichierPartage(bool AValeur);
uint8_t OctetEcran();
void SetOctetEcran(uint8_t AValeur);

// The program's folder is on a drive that is not a fixed disk (the
// application's record); ForcerDisqueDistant(0 or 1) answers instead, -1
// gives the application's answer again (the tests).
bool SurDisqueDistant();
void ForcerDisqueDistant(int8_t AValeur);
// The local folder of a workstation's own copy, with its final separator.
Chaine RepertoireLocal();
// Where ChargerParametresClient reads and EnregistrerParametresClient
// writes, by the rules above.
Chaine CheminLecture();
Chaine CheminEcriture();

// Reads the file of CheminLecture into the data client and the table.
void ChargerParametresClient(IGestionClient* AGestionClient);
// Writes the file of CheminEcriture.
void EnregistrerParametresClient(IGestionClient* AGestionClient);
// The same on a given file. A marker other than -2 stops the reading, nothing
// changed; a truncated file is deleted and the client's ports reset; a
// missing file with own settings imports the registry's.
void ChargerFichier(const Chaine& AFichier, IGestionClient* AGestionClient);
// Writes the file whole or not at all (a failure keeps the file as it was);
// false when it could not be written.
bool EnregistrerFichier(const Chaine& AFichier, IGestionClient* AGestionClient);
// The file that the last load found but could not use (a marker other than
// -2, or a content that cannot be right, such as a text longer than its
// field), empty when none: it is kept as it was, and EnregistrerParametresClient
// does not write over it, so that a start that read nothing does not replace
// the servers it holds by an empty list. ErreurFichierNonLu is why (empty for
// a marker). OublierFichierNonLu: the user chose to replace it.
Chaine FichierNonLu();
Chaine ErreurFichierNonLu();
void OublierFichierNonLu();
// Reads the screen byte of the local copy (its first 67 bytes); a copy too
// short to hold them is deleted.
void LireOctetEcranLocal();
// Resets the client's ports, then imports the old registry settings.
void ImporterParametresRegistre(TMkClient* AClient);

}  // namespace ParametresClient

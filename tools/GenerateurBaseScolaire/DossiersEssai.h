#pragma once
// The fixture of the school-life file and list pages, added to a generated
// base after the report-card fixture (BulletinsEssai), whose orientations of
// 3ème and whose files of ESSAI.ELEVE it builds on: the rest of the
// orientation choice tree (the lycée offering the general orientation, with
// two first modern languages; the CAP's specialities "Cuisine", with an
// option, and "Menuiserie", each offered by a vocational lycée), the
// parents' orientation tab published, to ESSAI.PROF's profile the rights
// to read, create and modify the files and to ESSAI.VIESCO's the right to
// consult the exemptions. Every row is made through the
// tables, with their checks.
class TBaseXiVlm;

namespace GenerateurBaseScolaire {

// Raises Exception when the base lacks the fixture's teacher or the
// report-card fixture's orientations.
void AjouterDossiersEtListesEssai(TBaseXiVlm& ABase);

}  // namespace GenerateurBaseScolaire

"""A small table of facts that no offline open data set holds: main peaks with their
heights, the names of the mountain ranges and the main roads. Positions are WGS84
degrees (latitude, longitude), good to a few hundred metres, which is all the map needs."""

# (name, latitude, longitude, height in metres)
PEAKS = [
    ("Triglav", 46.3785, 13.8369, 2864),
    ("Škrlatica", 46.4317, 13.8253, 2740),
    ("Mangart", 46.4406, 13.6531, 2679),
    ("Jalovec", 46.4217, 13.6814, 2645),
    ("Kanin", 46.3589, 13.4422, 2587),
    ("Krn", 46.2661, 13.6589, 2244),
    ("Stol", 46.4339, 14.1753, 2236),
    ("Golica", 46.4853, 14.0578, 1835),
    ("Grintovec", 46.3575, 14.5358, 2558),
    ("Raduha", 46.4150, 14.7286, 2062),
    ("Peca", 46.4919, 14.7708, 2125),
    ("Porezen", 46.1775, 13.9897, 1630),
    ("Blegoš", 46.1625, 14.1128, 1562),
    ("Črni vrh", 46.4733, 15.2356, 1543),
    ("Rogla", 46.4522, 15.3314, 1517),
    ("Snežnik", 45.5889, 14.4447, 1796),
    ("Nanos", 45.7800, 14.0544, 1313),
    ("Slavnik", 45.5344, 13.9725, 1028),
    ("Krim", 45.9286, 14.4744, 1107),
    ("Kum", 46.0872, 15.0717, 1220),
    ("Lisca", 46.0664, 15.2861, 948),
    ("Trdinov vrh", 45.7594, 15.3211, 1178),
    ("Boč", 46.2911, 15.6064, 978),
    ("Donačka gora", 46.2606, 15.7403, 882),
    ("Dobratsch", 46.6033, 13.6717, 2166),
    ("Risnjak", 45.4289, 14.6197, 1528),
]

# (name, latitude, longitude, rotation in degrees anticlockwise): where the name stands.
RANGES = [
    ("JULIJSKE ALPE", 46.325, 13.74, -20),
    ("KARAVANKE", 46.475, 14.33, 8),
    ("KAMNIŠKO-SAVINJSKE ALPE", 46.385, 14.68, 0),
    ("POHORJE", 46.515, 15.36, 0),
    ("POKLJUKA", 46.345, 13.95, 0),
    ("JELOVICA", 46.270, 14.10, 0),
    ("TRNOVSKI GOZD", 45.985, 13.80, 0),
    ("KRAS", 45.765, 13.74, -25),
    ("BRKINI", 45.605, 14.07, 0),
    ("ČIČARIJA", 45.465, 14.05, 20),
    ("KOČEVSKI ROG", 45.680, 15.01, -30),
    ("GORJANCI", 45.775, 15.40, 10),
    ("POSAVSKO HRIBOVJE", 46.115, 14.95, 0),
    ("SLOVENSKE GORICE", 46.590, 15.88, 0),
    ("HALOZE", 46.330, 15.88, 0),
    ("GORIČKO", 46.790, 16.18, 0),
    ("MEDVEDNICA", 45.915, 15.95, 20),
]

# Main roads as chains of waypoints: a place name of the GeoNames extract (Slovenian unless
# "name@country"), or a (latitude, longitude) pair where no such place stands.
MOTORWAYS = [
    [(46.685, 15.655), "Maribor", "Slovenska Bistrica", (46.28, 15.42), "Celje", (46.245, 14.95),
     (46.186, 14.885), "Domžale", "Ljubljana", "Vrhnika", "Logatec", "Postojna", (45.76, 14.06),
     "Divača", (45.61, 13.94), "Koper"],
    [(46.46, 14.02), "Jesenice", "Radovljica", "Kranj", "Ljubljana", "Grosuplje", "Ivančna Gorica",
     "Trebnje", "Novo mesto", (45.87, 15.40), "Brežice", (45.86, 15.67), "Zagreb@HR"],
    ["Divača", "Sežana", "Trieste@IT", "Monfalcone@IT", "Udine@IT"],
    [(45.76, 14.06), "Vipava", "Ajdovščina", "Nova Gorica", "Gorizia@IT"],
    ["Maribor", "Ptuj", (46.275, 15.87)],
    ["Maribor", (46.58, 15.83), "Murska Sobota", "Lendava", (46.53, 16.55)],
    ["Koper", "Izola"],
    ["Villach@AT", "Klagenfurt am Wörthersee@AT"],
    ["Villach@AT", (46.47, 14.00), (46.46, 14.02)],
    ["Villach@AT", "Tarvisio@IT", (46.35, 13.25)],
    ["Zagreb@HR", "Karlovac@HR", (45.39, 14.90), "Rijeka@HR"],
    ["Zagreb@HR", (46.10, 16.10), "Varaždin@HR", "Čakovec@HR"],
]
MAIN_ROADS = [
    ["Ljubljana", "Ribnica", "Kočevje"],
    ["Novo mesto", "Metlika", "Karlovac@HR"],
    ["Celje", "Velenje", "Slovenj Gradec", "Dravograd", "Maribor"],
    ["Kranjska Gora", (46.43, 13.75), "Bovec", "Kobarid", "Tolmin", "Nova Gorica"],
    ["Postojna", "Ilirska Bistrica", "Rijeka@HR"],
    ["Ljubljana", "Kamnik"],
    ["Ljubljana", "Škofja Loka", "Idrija"],
    ["Ljubljana", "Litija", "Zagorje ob Savi", "Trbovlje", "Hrastnik", "Laško", "Celje"],
    ["Novo mesto", "Črnomelj"],
    ["Ptuj", "Ormož", "Ljutomer", "Murska Sobota"],
    ["Maribor", "Gornja Radgona", "Murska Sobota"],
    ["Celje", "Šentjur", "Rogaška Slatina"],
    ["Krško", "Sevnica", "Laško"],
    ["Koper", "Piran"],
    ["Gorizia@IT", "Cividale del Friuli@IT", "Udine@IT"],
]

# GeoNames spells some names otherwise than the official register of settlements: the
# words mesto and vas, and a landscape's name after a preposition, take no capital.
SPELLING = {
    "Novo Mesto": "Novo mesto",
    "Gorenja Vas": "Gorenja vas",
    "Hotinja Vas": "Hotinja vas",
    "Lenart v Slov. Goricah": "Lenart v Slov. goricah",
    "Šentilj v Slov. Goricah": "Šentilj v Slov. goricah",
    "Šempeter v Savinj. Dolini": "Šempeter v Savinj. dolini",
    "Miklavž na Dravskem Polju": "Miklavž na Dravskem polju",
}

# Lake Bled, which no data set here holds in a usable shape: its shore as a few points,
# enough for the dozen pixels it spans.
LAKE_BLED = [(46.3668, 14.0800), (46.3679, 14.0905), (46.3660, 14.1010), (46.3622, 14.1045),
             (46.3580, 14.1000), (46.3572, 14.0900), (46.3595, 14.0820)]

# The main rivers that no data set here carries, as schematic lines from source to mouth
# through the places that stand on them; "joins" names the river that the last point
# meets, so that the line ends on it.
SCHEMATIC_RIVERS = [
    ("Soča", None, [(46.4136, 13.7247), (46.3800, 13.7520), (46.3400, 13.6550), (46.3250, 13.5550),
                    (46.3050, 13.4780), (46.2800, 13.5000), (46.2600, 13.5300), (46.2450, 13.5780),
                    (46.2250, 13.6250), (46.1800, 13.7150), (46.1520, 13.7450), (46.0870, 13.6370),
                    (46.0500, 13.6100), (45.9720, 13.6480), (45.9400, 13.6170), (45.8750, 13.4830),
                    (45.8150, 13.4550), (45.7250, 13.5450)]),
    ("Vipava", "Soča", [(45.8460, 13.9630), (45.8720, 13.8950), (45.8750, 13.8300), (45.8900, 13.7400),
                        (45.8900, 13.6700), (45.8950, 13.6150), (45.9020, 13.5800)]),
    ("Savinja", "Sava", [(46.3900, 14.6200), (46.4150, 14.6900), (46.3550, 14.7450), (46.3440, 14.8340),
                         (46.3200, 14.9550), (46.3050, 15.0300), (46.2650, 15.1000), (46.2450, 15.1650),
                         (46.2260, 15.2650), (46.1550, 15.2370), (46.1200, 15.2050), (46.0850, 15.1680)]),
    ("Krka", "Sava", [(45.8890, 14.7650), (45.8330, 14.9300), (45.8050, 14.9950), (45.7800, 15.0700),
                      (45.8020, 15.1700), (45.8400, 15.2400), (45.8700, 15.3000), (45.8460, 15.4200),
                      (45.8800, 15.5900), (45.8670, 15.6650)]),
    ("Sora", "Sava", [(46.0450, 14.1100), (46.1070, 14.1480), (46.1200, 14.1900), (46.1650, 14.3050),
                      (46.1400, 14.4100), (46.1300, 14.4400)]),
    ("Selška Sora", "Sora", [(46.2250, 14.1700), (46.1900, 14.2500), (46.1650, 14.3050)]),
]

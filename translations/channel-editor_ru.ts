<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>FileMessage</name>
    <message>
        <source>The channel list no longer fits the receiver&apos;s file: %1 of %2 bytes</source>
        <translation>Список каналов больше не помещается в файл приёмника: %1 из %2 байт</translation>
    </message>
    <message>
        <source>Cannot create file %1: not a regular file</source>
        <translation>Не удалось создать файл %1: это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Не удалось создать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: it does not read back as it was written; the drive may be faulty or was removed</source>
        <translation>Не удалось записать файл %1: он читается не таким, каким был записан; возможно, носитель неисправен или был извлечён</translation>
    </message>
    <message>
        <source>Cannot keep a copy of %1 as %2: %3</source>
        <translation>Не удалось сохранить копию %1 как %2: %3</translation>
    </message>
    <message>
        <source>No backup of %1 was made: %2 is a file the list was made from, and it is left as it is</source>
        <translation>Резервная копия %1 не сделана: %2 — файл, из которого составлен список, он оставлен как есть</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>Too many satellites have been added: &quot;%1&quot; has the key %2, the file can renumber keys below %3 only</source>
        <translation>Добавлено слишком много спутников: у «%1» ключ %2, а файл перенумеровывает только ключи меньше %3</translation>
    </message>
    <message>
        <source>Too many transponders have been added: &quot;%1&quot; has the key %2, the file can renumber keys below %3 only</source>
        <translation>Добавлено слишком много транспондеров: у «%1» ключ %2, а файл перенумеровывает только ключи меньше %3</translation>
    </message>
    <message>
        <source>Channel &quot;%1&quot; is neither TV nor radio (type %2)</source>
        <translation>Канал «%1» не ТВ и не радио (тип %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Too many channels: %1 TV and %2 radio, the file holds %3 of each at most</source>
        <translation>Слишком много каналов: %1 ТВ и %2 радио, файл вмещает не больше %3 каждого типа</translation>
    </message>
    <message>
        <source>%1 %2%3: %4 is %5, but the file holds %6 to %7 only</source>
        <translation>%1 %2%3: %4 = %5, а файл вмещает только от %6 до %7</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>LNB</source>
        <translation>LNB</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Favourite group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Satellites %1 and %2 have one key %3: the file would give the transponders of one to the other</source>
        <translation>У спутников %1 и %2 один ключ %3: файл отдал бы транспондеры одного другому</translation>
    </message>
    <message>
        <source>Transponders %1 and %2 have one key %3: the file would give the channels of one to the other</source>
        <translation>У транспондеров %1 и %2 один ключ %3: файл отдал бы каналы одного другому</translation>
    </message>
    <message>
        <source>Transponder %1 has no frequency: the file keeps a transponder with frequency 0 as an empty slot, and its channels would lose it</source>
        <translation>У транспондера %1 нет частоты: транспондер с частотой 0 файл хранит как пустое место, и его каналы потеряют его</translation>
    </message>
    <message>
        <source>Timer %1 has no start date</source>
        <translation>У таймера %1 нет даты начала</translation>
    </message>
    <message>
        <source>Timer %1 starts on %2; the receiver&apos;s file holds start dates from %3 to %4</source>
        <translation>Таймер %1 начинается %2, а файл приёмника хранит даты начала с %3 по %4</translation>
    </message>
    <message>
        <source>Too many timers: %1, the file holds %2 at most</source>
        <translation>Слишком много таймеров: %1, файл вмещает не больше %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is longer than %2 bytes, far more than any channel list</source>
        <translation>Не удалось прочитать %1: он длиннее %2 байт, намного больше любого списка каналов</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Не удалось прочитать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is the file the list was read from</source>
        <translation>Не удалось создать файл %1: из этого файла прочитан список</translation>
    </message>
    <message>
        <source>Insufficient memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>No file found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>File crashed</source>
        <translation>Файл повреждён</translation>
    </message>
    <message>
        <source>Creating file failed</source>
        <translation>Не удалось создать файл</translation>
    </message>
    <message>
        <source>Invalid FDU format</source>
        <translation>Неверный формат файла FDU</translation>
    </message>
    <message>
        <source>Bad checksum</source>
        <translation>Неверная контрольная сумма</translation>
    </message>
    <message>
        <source>FDU Version not supported</source>
        <translation>Версия файла FDU не поддерживается</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Строка %1: %2</translation>
    </message>
    <message>
        <source>the block has no DELIVERY_SYSTEM</source>
        <translation>в блоке нет DELIVERY_SYSTEM</translation>
    </message>
    <message>
        <source>the block has no FREQUENCY</source>
        <translation>в блоке нет FREQUENCY</translation>
    </message>
    <message>
        <source>FREQUENCY is not a whole number of kHz</source>
        <translation>FREQUENCY — не целое число кГц</translation>
    </message>
    <message>
        <source>the block has no SYMBOL_RATE</source>
        <translation>в блоке нет SYMBOL_RATE</translation>
    </message>
    <message>
        <source>SYMBOL_RATE is not a whole number of symbols per second</source>
        <translation>SYMBOL_RATE — не целое число символов в секунду</translation>
    </message>
    <message>
        <source>the block has no POLARIZATION</source>
        <translation>в блоке нет POLARIZATION</translation>
    </message>
    <message>
        <source>POLARIZATION is not VERTICAL, HORIZONTAL, LEFT or RIGHT</source>
        <translation>POLARIZATION — не VERTICAL, HORIZONTAL, LEFT или RIGHT</translation>
    </message>
    <message>
        <source>a block name must end with ]</source>
        <translation>имя блока должно кончаться на ]</translation>
    </message>
    <message>
        <source>expected [BLOCK], KEY = VALUE or a comment</source>
        <translation>ожидались [БЛОК], КЛЮЧ = ЗНАЧЕНИЕ или комментарий</translation>
    </message>
    <message>
        <source>a key before the first [BLOCK]</source>
        <translation>ключ перед первым [БЛОКОМ]</translation>
    </message>
    <message>
        <source>a key given twice in one block</source>
        <translation>ключ дважды в одном блоке</translation>
    </message>
    <message>
        <source>frequency %1 kHz is below 1 GHz: not a satellite frequency</source>
        <translation>частота %1 кГц ниже 1 ГГц: это не частота спутника</translation>
    </message>
    <message>
        <source>frequency %1 kHz does not fit the receiver&apos;s field (up to %2 MHz)</source>
        <translation>частота %1 кГц не помещается в поле приёмника (до %2 МГц)</translation>
    </message>
    <message>
        <source>symbol rate %1 symbols/s is below 100 kS/s</source>
        <translation>символьная скорость %1 символов/с ниже 100 кСимв/с</translation>
    </message>
    <message>
        <source>symbol rate %1 symbols/s does not fit the receiver&apos;s field (up to %2 kS/s)</source>
        <translation>символьная скорость %1 символов/с не помещается в поле приёмника (до %2 кСимв/с)</translation>
    </message>
    <message>
        <source>position %1 (tenths of a degree) is beyond 180°</source>
        <translation>позиция %1 (десятые доли градуса) дальше 180°</translation>
    </message>
    <message>
        <source>the document is not a &lt;satellites&gt; list</source>
        <translation>документ — не список &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>expected &lt;sat&gt;</source>
        <translation>ожидался &lt;sat&gt;</translation>
    </message>
    <message>
        <source>expected &lt;transponder&gt;</source>
        <translation>ожидался &lt;transponder&gt;</translation>
    </message>
    <message>
        <source>polarization is not 0, 1, 2 or 3</source>
        <translation>polarization — не 0, 1, 2 или 3</translation>
    </message>
    <message>
        <source>attribute %1 missing or not a whole number</source>
        <translation>атрибута %1 нет или он не целое число</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Не удалось открыть файл %1: %2</translation>
    </message>
    <message>
        <source>File %1 is larger than %2 MB: not a list of transponders</source>
        <translation>Файл %1 больше %2 МБ: это не список транспондеров</translation>
    </message>
    <message>
        <source>delivery system %1 is not DVB-S or DVB-S2</source>
        <translation>система передачи %1 — не DVB-S и не DVB-S2</translation>
    </message>
    <message>
        <source>a stream id or scrambling sequence the receiver cannot store</source>
        <translation>номер потока или скремблирующая последовательность, которые приёмник не хранит</translation>
    </message>
    <message>
        <source>Too many satellites have been added: the next key would be %1, the file can renumber keys below %2 only</source>
        <translation>Добавлено слишком много спутников: следующий ключ был бы %1, а файл перенумеровывает только ключи меньше %2</translation>
    </message>
    <message>
        <source>The receiver reads %1 satellites at most</source>
        <translation>Приёмник читает не больше %1 спутников</translation>
    </message>
    <message>
        <source>Too many transponders: %1 new keys from %2 on, the file can renumber keys below %3 only</source>
        <translation>Слишком много транспондеров: %1 новых ключей начиная с %2, а файл перенумеровывает только ключи меньше %3</translation>
    </message>
    <message>
        <source>The receiver reads %1 transponders at most; the list holds %2 and %3 would be added</source>
        <translation>Приёмник читает не больше %1 транспондеров; в списке %2, добавилось бы %3</translation>
    </message>
    <message>
        <source>The satellite has no name</source>
        <translation>У спутника нет имени</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; has letters the receiver cannot store</source>
        <translation>В имени «%1» есть буквы, которые приёмник не хранит</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; is longer than %2 characters</source>
        <translation>Имя «%1» длиннее %2 знаков</translation>
    </message>
    <message>
        <source>The list gives no position for %1</source>
        <translation>Список не указывает позицию для %1</translation>
    </message>
    <message numerus="yes">
        <source>%n transponders added</source>
        <translation>
            <numerusform>добавлен %n транспондер</numerusform>
            <numerusform>добавлено %n транспондера</numerusform>
            <numerusform>добавлено %n транспондеров</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already in the list</source>
        <translation>уже в списке: %1</translation>
    </message>
    <message>
        <source>%1 repeated in the list file</source>
        <translation>повторяются в файле списка: %1</translation>
    </message>
    <message>
        <source>%1 not taken</source>
        <translation>не взято: %1</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message numerus="yes">
        <source>%n из %1 секций повреждены и не загружены: %2. При сохранении список будет записан без них.</source>
        <translation>
            <numerusform>%n из %1 секций повреждена и не загружена: %2. При сохранении список будет записан без неё.</numerusform>
            <numerusform>%n из %1 секций повреждены и не загружены: %2. При сохранении список будет записан без них.</numerusform>
            <numerusform>%n из %1 секций повреждены и не загружены: %2. При сохранении список будет записан без них.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Этот файл загружен не полностью: %n из %1 секций повреждены (%2). Если записать список поверх файла, они будут потеряны. Записать?</source>
        <translation>
            <numerusform>Этот файл загружен не полностью: %n из %1 секций повреждена (%2). Если записать список поверх файла, она будет потеряна. Записать?</numerusform>
            <numerusform>Этот файл загружен не полностью: %n из %1 секций повреждены (%2). Если записать список поверх файла, они будут потеряны. Записать?</numerusform>
            <numerusform>Этот файл загружен не полностью: %n из %1 секций повреждены (%2). Если записать список поверх файла, они будут потеряны. Записать?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n таймеров без канала из списка не попадут в файл (№ %1). Записать?</source>
        <translation>
            <numerusform>%n таймер без канала из списка не попадёт в файл (№ %1). Записать?</numerusform>
            <numerusform>%n таймера без канала из списка не попадут в файл (№ %1). Записать?</numerusform>
            <numerusform>%n таймеров без канала из списка не попадут в файл (№ %1). Записать?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Группы фаворитов переписаны у %n каналов.</source>
        <translation>
            <numerusform>Группы фаворитов переписаны у %n канала.</numerusform>
            <numerusform>Группы фаворитов переписаны у %n каналов.</numerusform>
            <numerusform>Группы фаворитов переписаны у %n каналов.</numerusform>
        </translation>
    </message>
</context>
</TS>
